#!/usr/bin/python3
"""Reads the bench window as a screen reader does, through AT-SPI: every edit field and grid has
a name of its own, the grids have column headers, every menu item but the trainer's empty one
has a name and the menu of Ventrik's own holds the examples, a field of the last word takes the
focus and is in sight, scrolled into the window where the screen is smaller than the bench; a
step pressed with the focus on its button changes the descriptions of the marked program rows,
tells the fields it changed as changed, shows its sentence in the status bar and shows anew an
object of the role notification named with that sentence, with the new PC, which Orca reads at
once while the focus stays on the button; a load gives the decode lines their text as their
description; F9 opens the history of the run as a table with column headers, focused; and F7
opens the picture of the data path in a window of its own, the picture named and described by
the step's sentence, each of its units named with its value.

Run it on a display with its own session bus, for example on a screen lower than the bench:
    dbus-run-session -- xvfb-run -a -s '-screen 0 1024x400x24' tests/window/atspi-check.py build/window/ventrik
    dbus-run-session -- xvfb-run -a tests/window/atspi-check.py build/window/ventrik --lang en
It needs Debian's at-spi2-core, python3-pyatspi and xdotool.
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
EXAMPLES = 12
# By the bench's language: the step button's name, what the program fields' names begin with,
# before the word's number, the name of the decode line of word 0, what a changed field's
# description says, what the first step's sentence says of the next word, and the name of the
# history of the run.
NAMES = {
    "ru": ("Выполнить команды", "Слово ", "Расшифровка команды, слово 0", "изменено", "следующее слово 1",
           "История шагов"),
    "en": ("Execute command", "Word ", "Decoded command, word 0", "changed", "next word 1", "Step history"),
}
# By the bench's language: the picture of the data path's name and a few of its units after the
# first step of the default program, as a screen reader names them.
PATH_NAMES = {
    "ru": ("Тракт данных", ["PC: 0001", "VU1Out: 0001", "РОН0: 0000", "АЛУ: 0000", "Стек 0: 0000"]),
    "en": ("Data path", ["PC: 0001", "VU1Out: 0001", "RON0: 0000", "ALU: 0000", "Stack 0: 0000"]),
}
PATH_UNITS = 37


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
    """Every edit field, table, push button, menu bar and status bar under accessible; a table's
    cells are not walked."""
    role = accessible.getRole()
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and accessible.getState().contains(pyatspi.STATE_EDITABLE):
        found["edits"].append(accessible)
    elif role == pyatspi.ROLE_TABLE:
        found["tables"].append(accessible)
        return
    elif role == pyatspi.ROLE_PUSH_BUTTON:
        found["buttons"].append(accessible)
    elif role == pyatspi.ROLE_MENU_BAR:
        found["menubars"].append(accessible)
    elif role == pyatspi.ROLE_STATUS_BAR:
        found["status bars"].append(accessible)
    for child in accessible:
        if child is not None:
            walk(child, found)


def read(application):
    found = {"edits": [], "tables": [], "buttons": [], "menubars": [], "status bars": []}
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


def menu_items(accessible):
    """Every menu item under accessible, as (item, [its own items]), through the menus between."""
    items = []
    for child in accessible:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
            items.append((child, menu_items(child)))
        else:
            items.extend(menu_items(child))
    return items


def check_menus(menubar, failures):
    """Every item but one (the trainer's empty entry) named; the bar's last menu opens the examples."""
    unnamed = []

    def visit(items):
        for item, children in items:
            if not item.name:
                unnamed.append(item)
            visit(children)

    bar = menu_items(menubar)
    visit(bar)
    print(f"menu bar: {[item.name for item, _ in bar]}, unnamed items: {len(unnamed)}")
    if len(unnamed) != 1:
        failures.append(f"{len(unnamed)} menu items without a name (only the trainer's empty one may be)")
    own = bar[-1][1] if bar else []
    examples = own[0][1] if own else []
    print(f"  {bar[-1][0].name if bar else None}: {[item.name for item, _ in own]}, examples: {len(examples)}")
    if len(examples) != EXAMPLES or not all(item.name for item, _ in examples):
        failures.append("the last menu does not open the named examples")


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.x + box.width, box.y + box.height


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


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


def named(accessible, name):
    """The first object under accessible with that name, or None."""
    for child in accessible:
        if child is None:
            continue
        if child.name == name:
            return child
        found = named(child, name)
        if found is not None:
            return found
    return None


def check_path(application, process, sentence, failures):
    """F7 opens the picture of the data path; it is named, described by the step's sentence, and
    every unit in it is named with its value."""
    title, units = PATH_NAMES[language(sys.argv[2:])]
    subprocess.run(["xdotool", "key", "F7"], check=True, timeout=WAIT_SECONDS)
    picture = None
    deadline = time.monotonic() + WAIT_SECONDS
    while picture is None and time.monotonic() < deadline:
        time.sleep(0.5)
        for frame in application:
            if frame is not None and frame.name == title:
                picture = named(frame, title)
    if picture is None:
        failures.append("F7 did not open a picture named " + title)
        return
    names = [child.name for child in picture if child is not None]
    print(f"{picture.name}: described as {picture.description!r}, {len(names)} units, {names[:6]}...")
    if picture.description != sentence:
        failures.append("the picture is not described by the step's sentence")
    if len(names) != PATH_UNITS or not all(unit in names for unit in units):
        failures.append(f"the picture's units are not all named with their values ({units})")


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    step_button, word_prefix, first_decode_line, changed_word, next_word, history = NAMES[language(sys.argv[2:])]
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

        for menubar in found["menubars"]:
            check_menus(menubar, failures)
        if not found["menubars"]:
            failures.append("no menu bar")

        # A field of the last word takes the focus and is scrolled into the window, once the
        # window has the keyboard (with no window manager, xdotool gives it).
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid), "--name", ".",
                        "windowfocus", "--sync"], check=True, timeout=WAIT_SECONDS)
        last = next(edit for edit in found["edits"] if edit.name.startswith(word_prefix + "15,"))
        last.queryComponent().grabFocus()
        time.sleep(1)
        frame = next(child for child in application if child is not None and child.getRole() == pyatspi.ROLE_FRAME)
        focused = last.getState().contains(pyatspi.STATE_FOCUSED)
        print(f"{last.name}: focused {focused}, at {extents(last)} in the window at {extents(frame)}")
        if not focused or not inside(extents(last), extents(frame)):
            failures.append(f"{last.name} did not take the focus in sight")

        before = row_descriptions(found["edits"], word_prefix)
        step = next(button for button in found["buttons"] if button.name == step_button)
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

        # The step loaded the panels: a decode line tells its whole text as its description.
        line = next(edit for edit in read(application)["edits"] if edit.name == first_decode_line)
        text = line.queryText().getText(0, -1)
        print(f"{line.name}: text {text!r}, description {line.description!r}")
        if not text or line.description != text:
            failures.append("the decode line does not tell its text as its description")

        # F9 opens the history of the run: a table named as the view, a row for the start and
        # one for the step, with column headers, and the focus in it.
        subprocess.run(["xdotool", "key", "F9"], check=True, timeout=WAIT_SECONDS)
        tables = []
        pump(WAIT_SECONDS, lambda: bool(tables.extend(
            t for t in read(application)["tables"] if t.name == history) or tables))
        if not tables:
            failures.append(f"F9 showed no table named '{history}'")
        else:
            grid = tables[0].queryTable()
            headers = [grid.getColumnDescription(c) for c in range(grid.nColumns)]
            focused = tables[0].getState().contains(pyatspi.STATE_FOCUSED)
            print(f"  {tables[0].name}: {grid.nRows} rows, column headers {headers}, focused {focused}")
            if grid.nRows != 2 or not all(headers) or not focused:
                failures.append("the history is not two rows with column headers, focused")
        check_path(application, process, status, failures)
    finally:
        process.terminate()
        process.wait()
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
