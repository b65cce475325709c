#pragma once
// A lab grading for the instructor, one line or row per file and case in the order given, and
// the phrases every report of a lab grading shares. A hidden case's expected values appear in
// none of them.
//
// Text: "NAME: CASE: pass  2 of 2 points  11 steps  halted", "NAME: CASE: FAIL  RON3=1000
// (expected 0110)  0 of 2 points  11 steps  halted" (each failed expectation), a hidden case
// as "NAME: CASE (hidden): FAIL  0 of 1 point  ..."; then "NAME: 3 of 5 points". An unreadable
// file gets one line, "NAME: " and the I/O message.
// CSV: a header row "file,case,hidden,result,score,points,steps,halted,error," and one column
// per register that a case expects, then one row per file and case: hidden yes or no, result
// pass, fail or error, the points scored and the case's points, halted yes or no, the error
// message of an unreadable file, the value each register the case expects held.

#include <ostream>
#include <string>

#include "LabFile.h"
#include "LabGrade.h"
#include "LabRun.h"

// "RON3=1000 (expected 0110)", or "RON3=0110 (as expected)".
std::string CheckText(const TRegisterCheck& check);

// "11 steps, halted", "1 step, not halted".
std::string RunText(const TRunResult& run);

// "2 of 2 points", "0 of 1 point".
std::string PointsText(unsigned score, unsigned points);

// "TITLE: 3 of 5 points": the lab and the score of a graded file.
std::string ScoreText(const TLab& lab, const TLabGrade& grade);

// The name a report gives a case: hidden ones are marked "NAME (hidden)".
std::string CaseTitle(const TLabCase& labCase);

void WriteLabText(std::ostream& out, const TLab& lab, const TLabGrade& grade);

void WriteLabCsvHeader(std::ostream& out, const TLab& lab);
void WriteLabCsv(std::ostream& out, const TLab& lab, const TLabGrade& grade);
