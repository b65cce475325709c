# The template of a CodeRunner question that grades a Ventrik program: question type python3,
# "Is combinator" and the template grader on, the lab file, ventrik-trace and ventrik-asm as
# support files. The student types the program's listing (as ventrik-asm reads it) into the
# answer box, or attaches its .rom file, which then counts instead. The output is the grader's
# JSON that CodeRunner reads.
import glob
import html
import json
import os
import subprocess
import sys

answer = """{{ STUDENT_ANSWER | e('py') }}"""


def tool(name):
    """A support file as a program: support files arrive without execute permission."""
    os.chmod(name, 0o755)
    return os.path.abspath(name)


def refuse(message):
    """No mark, and why."""
    print(json.dumps({"fraction": 0, "prologuehtml": "<p>" + html.escape(message) + "</p>"}))
    sys.exit(0)


programs = glob.glob("*.rom")
labs = glob.glob("*.lab")
if len(labs) != 1:
    refuse("The question needs exactly one .lab file among its support files.")
if len(programs) > 1:
    refuse("Attach one program, a .rom file, or none and type its listing.")
if not programs:
    with open("answer.txt", "w", encoding="utf-8") as listing:
        listing.write(answer)
    run = subprocess.run([tool("ventrik-asm"), "answer.txt", "-o", "answer.rom"],
                         capture_output=True, text=True)
    if run.returncode != 0:
        refuse(run.stderr.strip())
    programs = ["answer.rom"]
run = subprocess.run([tool("ventrik-trace"), "--lab", labs[0], "--format", "coderunner", programs[0]],
                     capture_output=True, text=True)
if not run.stdout:
    refuse(run.stderr.strip())
print(run.stdout, end="")
