#!/usr/bin/python3
"""Reads the bench window as a screen reader does, through AT-SPI: every edit field and grid has
a name of its own, the grids have column headers, and a step changes the descriptions of the marked program rows.

Run it on a display with its own session bus, for example:
    dbus-run-session -- xvfb-run -a tests/window/atspi-check.py build/window/ventrik
    dbus-run-session -- xvfb-run -a tests/window/atspi-check.py build/window/ventrik --lang en
The arguments after the program's go to it. Prints what it found and ends with status 1 when a
check fails."""

import os
import subprocess
import sys
import time

import pyatspi

WAIT_SECONDS = 30
EDIT_FIELDS = 181
GRIDS = 4
# By the bench's language: the step button's name, and what the program fields' names begin
# with, before the word's number.
NAMES = {
    "ru": ("Выполнить команды", "Слово "),
    "en": ("Execute command", "Word "),
}


def find_application(process):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == process.pid:
                if application.childCount:
                    return application
        time.sleep(0.5)
    sys.exit("the window did not appear on the accessibility bus")


def walk(accessible, found):
    """Every edit field, table and push button under accessible; a table's cells are not walked."""
    role = accessible.getRole()
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and accessible.getState().contains(pyatspi.STATE_EDITABLE):
        found["edits"].append(accessible)
    elif role == pyatspi.ROLE_TABLE:
        found["tables"].append(accessible)
        return
    elif role == pyatspi.ROLE_PUSH_BUTTON:
        found["buttons"].append(accessible)
    for child in accessible:
        if child is not None:
            walk(child, found)


def read(application):
    found = {"edits": [], "tables": [], "buttons": []}
    walk(application, found)
    return found


def language(arguments):
    """The bench's language that the program's arguments choose."""
    for i, argument in enumerate(arguments):
        if argument == "--lang" and i + 1 < len(arguments):
            return arguments[i + 1]
        if argument.startswith("--lang="):
            return argument[len("--lang="):]
    return "ru"


def row_descriptions(edits, word_prefix):
    """The description of each program word's fields, by word; a word whose fields differ is an error."""
    rows = {}
    for edit in edits:
        if edit.name.startswith(word_prefix):
            word = int(edit.name[len(word_prefix):].split(",")[0])
            rows.setdefault(word, set()).add(edit.description)
    return {word: descriptions.pop() if len(descriptions) == 1 else descriptions for word, descriptions in rows.items()}


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    step_button, word_prefix = NAMES[language(sys.argv[2:])]
    process = subprocess.Popen(sys.argv[1:], env=environment)
    failures = []
    try:
        application = find_application(process)
        found = read(application)
        names = [edit.name for edit in found["edits"]]
        print(f"edit fields: {len(names)}, named: {sum(bool(n) for n in names)}, distinct names: {len(set(names))}")
        if not (len(names) == EDIT_FIELDS and all(names) and len(set(names)) == EDIT_FIELDS):
            failures.append("edit fields are not all named distinctly")
        tables = [(table.name, table.description) for table in found["tables"]]
        print(f"grids: {tables}")
        if len(tables) != GRIDS or not all(name for name, _ in tables) or len(set(tables)) != GRIDS:
            failures.append("grids are not all named distinctly")
        for table in found["tables"]:
            grid = table.queryTable()
            headers = [grid.getColumnDescription(c) for c in range(grid.nColumns)]
            print(f"  {table.name}: {grid.nRows} rows, column headers {headers}")
            if not all(headers):
                failures.append(f"{table.name} lacks column headers")

        before = row_descriptions(found["edits"], word_prefix)
        step = next(button for button in found["buttons"] if button.name == step_button)
        step.queryAction().doAction(0)
        time.sleep(1)
        after = row_descriptions(read(application)["edits"], word_prefix)
        changed = {word: (before[word], after[word]) for word in sorted(after) if after[word] != before[word]}
        print(f"rows whose description changed after a step: {changed}")
        if sorted(changed) != [0, 1] or changed[0][1] == changed[1][1] or not all(changed[w][1] for w in (0, 1)):
            failures.append("the step did not mark words 0 and 1 with two different descriptions")
    finally:
        process.terminate()
        process.wait()
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
