#!/usr/bin/python3
"""Runs the instructor's set-ups of docs/grading as the course platforms run them and reads what
they give back as each platform reads it.

    check-kit.py PLATFORM TRACE ASM KIT EXAMPLES

PLATFORM is gradescope, vpl, coderunner or github-classroom; TRACE and ASM are ventrik-trace and
ventrik-asm; KIT is docs/grading; EXAMPLES the examples folder, whose multiply.rom and
multiply.lab are the submission and the lab. Each platform grades the example (full score), a
broken copy of it (less), a program too short to read (nothing) and a submission without one
program (nothing, and why), and never shows a student an expected value of a hidden case.
Prints what each submission got; ends with status 1 and what failed when a check fails."""

import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

GRADESCOPE_STATUSES = {"passed", "failed"}
GRADESCOPE_VISIBILITIES = {"hidden", "after_due_date", "after_published", "visible"}
# The fields a CodeRunner combinator template grader may return; any other is an error.
CODERUNNER_FIELDS = {"fraction", "prologuehtml", "testresults", "epiloguehtml", "feedbackhtml", "columnformats",
                     "showdifferences", "showoutputonly", "graderstate", "instructorhtml"}
# What "Новый" leaves in a word: D, B, A, CO, M0, M1, CA, AR.
DEFAULT_WORD = bytes([0, 0, 0, 4, 7, 1, 2, 0])
SHORT_PROGRAM = bytes(100)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


class Lab:
    """The example lab as the trace runner reads it: each case's name, points and hidden mark,
    and the values the example program leaves in the registers each case expects, which are the
    expected values."""

    def __init__(self, trace, lab, program):
        self.path = lab
        run = subprocess.run([trace, "--lab", lab, program, "--csv"], capture_output=True, text=True, check=True)
        rows = list(csv.DictReader(io.StringIO(run.stdout)))
        registers = [name for name in rows[0] if name not in
                     ("file", "case", "hidden", "result", "score", "points", "steps", "halted", "error")]
        self.cases = [{"name": row["case"], "points": int(row["points"]), "hidden": row["hidden"] == "yes",
                       "expected": [name + "=" + row[name] for name in registers if row[name]]} for row in rows]
        self.points = sum(case["points"] for case in self.cases)

    def hidden_values(self):
        return [value for case in self.cases if case["hidden"] for value in case["expected"]]


def submissions(examples, work):
    """The programs a student may hand in: name, the files of the submission, and whether it
    scores full, less (but some) or nothing."""
    program = open(os.path.join(examples, "multiply.rom"), "rb").read()
    broken = program[:8] + DEFAULT_WORD + program[16:]
    return [
        ("the example", {"program.rom": program}, "full"),
        ("a broken copy", {"program.rom": broken}, "less"),
        ("a short file", {"program.rom": SHORT_PROGRAM}, "nothing"),
        ("no program", {"notes.txt": b"nothing\n"}, "refused"),
        ("two programs", {"a.rom": program, "b.rom": broken}, "refused"),
    ]


def write_files(folder, files):
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(data)


def copy_program(source, folder, name=None):
    """A support file as a platform stores it: without execute permission."""
    target = os.path.join(folder, name or os.path.basename(source))
    shutil.copyfile(source, target)
    os.chmod(target, 0o644)


def check_score(what, kind, score, points):
    expected = {"full": score == points, "less": 0 < score < points, "nothing": score == 0, "refused": score == 0}
    check(expected[kind], f"{what}: score {score} of {points} is not {kind}")


def check_no_hidden_values(what, text, lab):
    for value in lab.hidden_values():
        check(value not in text, f"{what}: a student sees {value!r}, an expected value of a hidden case")


# Gradescope: the autograder's results.json, read as its documentation describes it.
def gradescope(trace, asm, kit, examples, work, lab):
    for what, files, kind in submissions(examples, work):
        root = os.path.join(work, what.replace(" ", "-"), "autograder")
        source = os.path.join(root, "source")
        os.makedirs(source)
        for name in ("setup.sh", "run_autograder"):
            shutil.copy(os.path.join(kit, "gradescope", name), source)
        shutil.copy(os.path.join(kit, "gradescope", "run_autograder"), root)
        copy_program(trace, source)
        shutil.copy(lab.path, source)
        write_files(os.path.join(root, "submission"), files)
        environment = dict(os.environ, AUTOGRADER_ROOT=root)
        subprocess.run(["bash", os.path.join(source, "setup.sh")], env=environment, check=True)
        subprocess.run([os.path.join(root, "run_autograder")], cwd=root, env=environment, check=True)
        with open(os.path.join(root, "results", "results.json"), encoding="utf-8") as file:
            results = json.load(file)
        print(f"{what}: {results['score']} - {results.get('output', '')}")
        score = results.get("score")
        check(isinstance(score, (int, float)), f"{what}: no numeric score")
        check_score(what, kind, score, lab.points)
        check(isinstance(results.get("output"), str) and results["output"], f"{what}: no output line")
        if kind == "refused":
            check("tests" not in results, f"{what}: tests for a submission without one program")
            continue
        tests = results.get("tests")
        if not check(isinstance(tests, list) and len(tests) == len(lab.cases), f"{what}: not one test per case"):
            continue
        check(sum(test["score"] for test in tests) == score, f"{what}: the tests' scores do not add up to the score")
        for test, case in zip(tests, lab.cases):
            where = f"{what}, test {case['name']!r}"
            check(test.get("name") == case["name"], f"{where}: named {test.get('name')!r}")
            check(test.get("max_score") == case["points"], f"{where}: max_score is not the case's points")
            check(test.get("status") in GRADESCOPE_STATUSES, f"{where}: status {test.get('status')!r}")
            check((test["status"] == "passed") == (test["score"] == test["max_score"]),
                  f"{where}: status and score disagree")
            check(test.get("visibility") in GRADESCOPE_VISIBILITIES, f"{where}: visibility {test.get('visibility')!r}")
            check((test["visibility"] == "hidden") == case["hidden"], f"{where}: visibility does not follow the lab")
            check(isinstance(test.get("output"), str), f"{where}: no output")
            check_no_hidden_values(where, test["name"] + test["output"], lab)
            if case["hidden"]:
                check("expected" not in test["output"], f"{where}: a hidden case's output tells what was expected")
        check_no_hidden_values(what, results["output"], lab)


# Moodle VPL: the proposed grade and comments, as vpl_submission.class.php finds them in what the
# evaluation printed, and the comments split into titled sections as its result_to_html does.
def vpl_proposed_grade(text):
    grade = ""
    for line in text.splitlines():
        if line.startswith("Grade :=>>"):
            grade = line[len("Grade :=>>"):].strip()
    return grade


def vpl_proposed_comment(text):
    comment, in_block = "", False
    for line in text.splitlines():
        line = line.rstrip()
        if in_block:
            if line.strip() == "--|>":
                in_block = False
            else:
                comment += line + "\n"
        elif line.startswith("Comment :=>>"):
            comment += line[len("Comment :=>>"):] + "\n"
        elif line.strip() == "<|--":
            in_block = True
    return comment


def vpl_sections(comment):
    """The comment's text before the first title, and each title with the lines under it."""
    head, sections = [], []
    for line in comment.splitlines():
        if len(line) > 1 and line[0] == "-":
            sections.append((line[1:].strip(), []))
        elif sections:
            sections[-1][1].append(line.strip().lstrip(">"))
        else:
            head.append(line)
    return head, sections


def vpl(trace, asm, kit, examples, work, lab):
    for what, files, kind in submissions(examples, work):
        folder = os.path.join(work, what.replace(" ", "-"))
        write_files(folder, files)
        shutil.copy(os.path.join(kit, "vpl", "vpl_evaluate.sh"), folder)
        copy_program(trace, folder)
        shutil.copy(lab.path, folder)
        subprocess.run(["bash", "vpl_evaluate.sh"], cwd=folder, check=True)
        run = subprocess.run(["./vpl_execution"], cwd=folder, capture_output=True, text=True, check=True)
        grade, comment = vpl_proposed_grade(run.stdout), vpl_proposed_comment(run.stdout)
        print(f"{what}: grade {grade}")
        if not check(re.fullmatch(r"[0-9]+(\.[0-9]+)?", grade) is not None, f"{what}: no grade {grade!r}"):
            continue
        check_score(what, kind, float(grade), lab.points)
        head, sections = vpl_sections(comment)
        check(head and head[0], f"{what}: no comment before the cases")
        check_no_hidden_values(what, comment, lab)
        if kind in ("nothing", "refused"):
            check(not sections, f"{what}: cases for a submission that was not graded")
            continue
        check(len(sections) == len(lab.cases), f"{what}: not one titled section per case")
        for (title, lines), case in zip(sections, lab.cases):
            where = f"{what}, section {title!r}"
            check(title.startswith(case["name"]), f"{where}: does not name the case {case['name']!r}")
            check(not title.endswith(")"), f"{where}: VPL would read the end of the title as a grade reduction")
            check(bool(lines) != case["hidden"], f"{where}: details {'shown' if lines else 'missing'}")


# CodeRunner: the question's template expanded as CodeRunner expands it, run as Jobe runs it, and
# its output read as the combinator template grader's result (jobrunner.php and
# combinator_grader_outcome.php).
def coderunner_expand(template, answer):
    escaped = answer.replace("\\", "\\\\").replace('"', '\\"')  # its Python escaper, e('py')
    return template.replace("{{ STUDENT_ANSWER | e('py') }}", escaped)


def coderunner_outcome(what, output):
    result = json.loads(output)
    check(isinstance(result, dict), f"{what}: not a JSON object")
    unknown = set(result) - CODERUNNER_FIELDS
    check(not unknown, f"{what}: fields CodeRunner refuses: {sorted(unknown)}")
    fraction = result.get("fraction")
    check(isinstance(fraction, (int, float)) and not isinstance(fraction, bool) and 0 <= fraction <= 1,
          f"{what}: missing or bad fraction {fraction!r}")
    return result


def coderunner_student_rows(table):
    """The rows a student sees: those whose ishidden column is false."""
    header = table[0]
    hidden = header.index("ishidden") if "ishidden" in header else None
    return [row for row in table[1:] if hidden is None or not row[hidden]]


def coderunner(trace, asm, kit, examples, work, lab):
    template = open(os.path.join(kit, "coderunner", "template.py"), encoding="utf-8").read()
    listing = open(os.path.join(examples, "multiply.txt"), encoding="utf-8").read()
    attempts = [(what, "", files, kind) for what, files, kind in submissions(examples, work)
                if kind != "refused" or len(files) > 1]
    broken_rom = dict((what, files) for what, files, _ in submissions(examples, work))["a broken copy"]["program.rom"]
    write_files(os.path.join(work, "disassembly"), {"broken.rom": broken_rom})
    broken_listing = subprocess.run([asm, "--listing", os.path.join(work, "disassembly", "broken.rom")],
                                    capture_output=True, text=True, check=True).stdout
    attempts += [
        ("the example's listing typed", listing, {}, "full"),
        ("a broken listing typed", broken_listing, {}, "less"),
        ("a listing that does not assemble", listing.replace("Jnxt", "Jnext", 1), {}, "refused"),
    ]
    for what, answer, files, kind in attempts:
        folder = os.path.join(work, what.replace(" ", "-").replace("'", ""))
        write_files(folder, files)
        for program in (trace, asm):
            copy_program(program, folder)
        shutil.copy(lab.path, folder)
        with open(os.path.join(folder, "prog.py"), "w", encoding="utf-8") as file:
            file.write(coderunner_expand(template, answer))
        run = subprocess.run([sys.executable, "prog.py"], cwd=folder, capture_output=True, text=True, check=True)
        result = coderunner_outcome(what, run.stdout)
        print(f"{what}: fraction {result.get('fraction')}")
        check_score(what, kind, result["fraction"] * lab.points, lab.points)
        check(isinstance(result.get("prologuehtml"), str), f"{what}: no prologuehtml")
        if kind in ("nothing", "refused"):
            check("testresults" not in result, f"{what}: test results for a submission that was not graded")
            continue
        table = result.get("testresults")
        if not check(isinstance(table, list) and len(table) == len(lab.cases) + 1, f"{what}: not one row per case"):
            continue
        header = table[0]
        for column in ("iscorrect", "ishidden", "Expected", "Got"):
            check(column in header, f"{what}: no column {column}")
        check(all(len(row) == len(header) for row in table), f"{what}: rows of other lengths than the header")
        for row, case in zip(table[1:], lab.cases):
            check(row[header.index("ishidden")] == case["hidden"], f"{what}, {case['name']!r}: ishidden")
        student_rows = coderunner_student_rows(table)
        check(len(student_rows) == sum(not case["hidden"] for case in lab.cases), f"{what}: a student sees hidden rows")
        check_no_hidden_values(what, json.dumps(student_rows, ensure_ascii=False), lab)
        for row in table[1:]:
            if row[header.index("ishidden")]:
                check(row[header.index("Expected")] == "", f"{what}: a hidden row tells what was expected")
        score = sum(case["points"] for row, case in zip(table[1:], lab.cases) if row[header.index("iscorrect")])
        check(abs(score / lab.points - result["fraction"]) < 1e-9, f"{what}: the fraction is not the rows' points")


# GitHub Classroom: each command grader step of the workflow run in a checkout as the action runs
# it, passed when its command exits with status 0 and then worth its max-score.
def classroom_steps(workflow):
    steps, step, section = [], None, None
    for line in workflow.splitlines():
        if re.match(r"^      - ", line):
            step = {"with": {}, "env": {}}
            steps.append(step)
            line = line.replace("- ", "  ", 1)
        match = re.match(r"^        (\w[\w-]*):\s*(.*)$", line)
        if step is not None and match:
            section = match.group(1)
            if match.group(2):
                step[section] = match.group(2)
            continue
        match = re.match(r"^          ([\w-]+):\s*(.*)$", line)
        if step is not None and match and section in ("with", "env"):
            step[section][match.group(1)] = match.group(2).strip('"')
    return steps


def github_classroom(trace, asm, kit, examples, work, lab):
    workflow = open(os.path.join(kit, "github-classroom", "classroom.yml"), encoding="utf-8").read()
    steps = classroom_steps(workflow)
    graders = [step for step in steps if step.get("uses", "").startswith("classroom-resources/autograding-command-grader")]
    reporter = [step for step in steps if step.get("uses", "").startswith("classroom-resources/autograding-grading-reporter")]
    check(len(reporter) == 1, "not one reporter step")
    check(reporter and reporter[0]["with"].get("runners", "").split(",") == [step["id"] for step in graders],
          "the reporter's runners are not the graders' ids")
    for step in graders:
        check(reporter and f"{step['id'].upper()}_RESULTS" in reporter[0]["env"],
              f"the reporter takes no results of {step['id']}")
    names = [re.search(r"--case '([^']*)'", step["with"].get("command", "")) for step in graders]
    check(all(names), "a command grades no case of its own")
    check([name.group(1) for name in names if name] == [case["name"] for case in lab.cases],
          "the steps are not the lab's cases, in its order")
    for step, case in zip(graders, lab.cases):
        check(step["with"].get("test-name") == case["name"], f"step {step['id']}: test-name is not the case's name")
        check(int(step["with"].get("max-score", "0")) == case["points"], f"step {step['id']}: max-score is not the case's points")
    for what, files, kind in submissions(examples, work):
        if kind == "refused" and len(files) > 1:
            continue  # the workflow grades the file program.rom: a second file changes nothing
        folder = os.path.join(work, what.replace(" ", "-"))
        write_files(folder, files)
        copy_program(trace, folder)
        shutil.copy(lab.path, folder)
        score = 0
        for step in graders:
            for command in (step["with"].get("setup-command", ""), step["with"]["command"]):
                run = subprocess.run(["bash", "-c", command], cwd=folder, capture_output=True)
            if run.returncode == 0:
                score += int(step["with"]["max-score"])
        print(f"{what}: {score} of {lab.points}")
        check_score(what, kind, score, lab.points)


PLATFORMS = {"gradescope": gradescope, "vpl": vpl, "coderunner": coderunner, "github-classroom": github_classroom}


def main():
    if len(sys.argv) != 6 or sys.argv[1] not in PLATFORMS:
        sys.exit(__doc__)
    platform, trace, asm, kit, examples = sys.argv[1:]
    trace, asm, kit, examples = (os.path.abspath(path) for path in (trace, asm, kit, examples))
    with tempfile.TemporaryDirectory() as work:
        lab = Lab(trace, os.path.join(examples, "multiply.lab"), os.path.join(examples, "multiply.rom"))
        PLATFORMS[platform](trace, asm, kit, examples, work, lab)
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
