#pragma once
// Grading: each file runs on its own from the command line's start, then every --expect is
// checked against the record the run left.

#include <string>
#include <vector>

#include "StepRun.h"
#include "TraceOptions.h"

// Each result's value is the exit status it asks for; a grading exits with the highest.
enum class TGradeResult { Pass = 0, Fail = 1, Error = 2 };

struct TGrade {
    std::string RomName;
    TGradeResult Result = TGradeResult::Pass;
    std::string Error;  // an unreadable file: the I/O message
    TRunResult Run;
    std::vector<Byte> Values;  // after the run, the value of each expected register, in order
};

TGrade GradeFile(const TTraceOptions& options, const std::string& romName);
