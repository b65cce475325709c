#pragma once
// A lab grading of one submission in the forms course platforms read. What a student may see
// holds no expected value of a hidden case: such a case shows its name, whether it passed and
// its points.
//
// Gradescope: the results.json of its autograders: the score, an output line with the lab's
// title and score, and one test per case (name, score, max_score, status passed or failed,
// visibility visible or hidden, output: each expected register as held and expected, and the
// run).
// Moodle VPL: "Comment :=>>" lines (the title and score, then each case as a title line "-CASE:
// pass, 2 of 2 points" with its registers and run as preformatted ">" lines), and the proposed
// grade, the points scored, as "Grade :=>>N".
// CodeRunner: the JSON of a combinator template grader: the fraction of the points scored, the
// title and score as prologuehtml, and testresults with one row per case under the header
// iscorrect, ishidden, Case, Expected, Got, Run, Points.
// An unreadable submission scores 0 with the I/O message in place of the case details.

#include <ostream>

#include "LabFile.h"
#include "LabGrade.h"

void WriteGradescope(std::ostream& out, const TLab& lab, const TLabGrade& grade);
void WriteVpl(std::ostream& out, const TLab& lab, const TLabGrade& grade);
void WriteCodeRunner(std::ostream& out, const TLab& lab, const TLabGrade& grade);
