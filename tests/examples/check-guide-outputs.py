#!/usr/bin/python3
"""What a guide quotes of the programs is what they print today.

    check-guide-outputs.py TRACE ASM EXAMPLES_FOLDER GUIDE ...

A guide marks each quoted block with the line "<!-- checked: the commands below, run in
examples/ -->" just before it. In the block (indented by four blanks) a line "$ COMMAND" is a
command, run by sh in a copy of the examples folder with ventrik-trace and ventrik-asm being
the programs given, and the lines after it, up to the next command, are exactly what it prints
(standard output and standard error together). Every guide must mark at least one block. Prints
every difference and ends with status 1 when there is one."""

import os
import shutil
import subprocess
import sys
import tempfile

MARKER = "<!-- checked: the commands below, run in examples/ -->"
INDENT = "    "
PROMPT = "$ "


def quoted_blocks(guide):
    """Each marked block as (its first line's number, [(command, [expected lines])])."""
    lines = open(guide, encoding="utf-8").read().split("\n")
    blocks = []
    for number, line in enumerate(lines):
        if line.strip() != MARKER:
            continue
        at = number + 1
        while at < len(lines) and not lines[at].strip():
            at += 1
        runs = []
        while at < len(lines) and lines[at].startswith(INDENT):
            text = lines[at][len(INDENT):]
            if text.startswith(PROMPT):
                runs.append((text[len(PROMPT):], []))
            elif runs:
                runs[-1][1].append(text)
            else:
                runs.append((None, [text]))
            at += 1
        blocks.append((number + 2, runs))
    return blocks


def main():
    trace, asm, examples, guides = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        programs = os.path.join(work, "bin")
        os.mkdir(programs)
        os.symlink(os.path.abspath(trace), os.path.join(programs, "ventrik-trace"))
        os.symlink(os.path.abspath(asm), os.path.join(programs, "ventrik-asm"))
        environment = dict(os.environ, PATH=programs + os.pathsep + os.environ.get("PATH", ""), LC_ALL="C.UTF-8")
        for guide in guides:
            blocks = quoted_blocks(guide)
            if not blocks:
                failures.append(f"{guide}: no block is marked with {MARKER}")
            for line, runs in blocks:
                if not runs or any(command is None for command, _ in runs):
                    failures.append(f"{guide}:{line}: a checked block begins with a line other than \"$ COMMAND\"")
                    continue
                folder = os.path.join(work, "examples")
                shutil.rmtree(folder, ignore_errors=True)
                shutil.copytree(examples, folder)
                for command, expected in runs:
                    result = subprocess.run(["sh", "-c", command], cwd=folder, env=environment,
                                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                    printed = result.stdout.decode("utf-8", "replace").rstrip("\n").split("\n")
                    while expected and not expected[-1]:
                        expected.pop()
                    if printed == [""] and not expected:
                        continue
                    if printed != expected:
                        failures.append(f"{guide}:{line}: \"{command}\" prints\n  " + "\n  ".join(printed)
                                        + "\nwhere the guide quotes\n  " + "\n  ".join(expected))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
