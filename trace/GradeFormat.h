#pragma once
// The grading report, one line per file in the order given, as text or as CSV. File names are
// written as PrintableText gives them.
//
// Text: "NAME: pass  11 steps  halted", "NAME: FAIL  RON3=1000 (expected 0110)  10000 steps  not
// halted" (each failed expectation), or "NAME: " and the I/O message of an unreadable file.
// CSV: a header row "file,result,steps,halted,error," and one column per expected register,
// then one row per file: result pass, fail or error; halted yes or no; the error message of
// an unreadable file; the value each expected register held.

#include <ostream>
#include <string>
#include <string_view>

#include "Grade.h"
#include "TraceOptions.h"

void WriteGradeText(std::ostream& out, const TTraceOptions& options, const TGrade& grade);

void WriteGradeCsvHeader(std::ostream& out, const TTraceOptions& options);
void WriteGradeCsv(std::ostream& out, const TTraceOptions& options, const TGrade& grade);
