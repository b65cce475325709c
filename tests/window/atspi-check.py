#!/usr/bin/python3
"""Reads the bench window as a screen reader does, through AT-SPI: every edit field and grid has
a name of its own, the grids have column headers; a step pressed with the focus on its button
changes the descriptions of the marked program rows, tells the fields it changed as changed,
shows its sentence in the status bar, and shows anew an object of the role notification named
with that sentence, with the new PC, which Orca reads at once while the focus stays on the
button.

Run it on a display with its own session bus (it focuses the window with xdotool), for example:
    dbus-run-session -- xvfb-run -a tests/window/atspi-check.py build/window/ventrik
    dbus-run-session -- xvfb-run -a tests/window/atspi-check.py build/window/ventrik --lang en
The arguments after the program's go to it. Prints what it found and ends with status 1 when a
check fails."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30
EDIT_FIELDS = 181
GRIDS = 4
# By the bench's language: the step button's name, what the program fields' names begin with
# before the word's number, what a changed field's description says, and what the first step's
# sentence says of the next word.
NAMES = {
    "ru": ("Выполнить команды", "Слово ", "изменено", "следующее слово 1"),
    "en": ("Execute command", "Word ", "changed", "next word 1"),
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


def focus_window(process):
    """Gives the program's window the keyboard focus, as a window manager would (Xvfb has none);
    Qt then tells AT-SPI which control is focused."""
    windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                             capture_output=True, text=True, timeout=WAIT_SECONDS).stdout.split()
    for window in windows:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=WAIT_SECONDS)


def walk(accessible, found):
    """Every edit field, table, push button and status bar under accessible; a table's cells are
    not walked."""
    role = accessible.getRole()
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and accessible.getState().contains(pyatspi.STATE_EDITABLE):
        found["edits"].append(accessible)
    elif role == pyatspi.ROLE_TABLE:
        found["tables"].append(accessible)
        return
    elif role == pyatspi.ROLE_PUSH_BUTTON:
        found["buttons"].append(accessible)
    elif role == pyatspi.ROLE_STATUS_BAR:
        found["status bars"].append(accessible)
    for child in accessible:
        if child is not None:
            walk(child, found)


def read(application):
    found = {"edits": [], "tables": [], "buttons": [], "status bars": []}
    walk(application, found)
    return found


def pump(seconds, done):
    """Runs the main loop, which delivers the bus's events, until done() or the time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while not done() and time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.05)


def status_text(found):
    """The text of the labels in the window's status bar."""
    texts = []
    for bar in found["status bars"]:
        for child in bar:
            if child is not None and child.getRole() == pyatspi.ROLE_LABEL:
                texts.append(child.name)
    return " ".join(texts)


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
    step_button, word_prefix, changed_word, next_word = NAMES[language(sys.argv[2:])]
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
        focus_window(process)
        step.queryComponent().grabFocus()
        pump(WAIT_SECONDS, lambda: step.getState().contains(pyatspi.STATE_FOCUSED))
        if not step.getState().contains(pyatspi.STATE_FOCUSED):
            failures.append("the step button did not take the focus")
        told = []

        def on_showing(event):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                told.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        step.queryAction().doAction(0)
        pump(10, lambda: any(next_word in text for text in told))
        pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
        print(f"notifications shown: {told}")
        if not any(next_word in text for text in told):
            failures.append(f"no notification told a sentence with '{next_word}'")
        if not step.getState().contains(pyatspi.STATE_FOCUSED):
            failures.append("the step button lost the focus")
        time.sleep(0.5)
        found_after = read(application)
        status = status_text(found_after)
        print(f"status bar: {status}")
        if not told or status != told[-1]:
            failures.append("the status bar does not show the sentence told")
        pc = next(edit for edit in found_after["edits"] if edit.name == "PC")
        print(f"PC field: {pc.queryText().getText(0, -1)}, described as '{pc.description}'")
        if pc.description != changed_word:
            failures.append(f"the PC field is not described as '{changed_word}'")
        after = row_descriptions(found_after["edits"], word_prefix)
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
