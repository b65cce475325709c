#pragma once
// Grading with a lab file: each file loaded as the window's Open loads it, then every case of
// the lab (or those --case names) run on it.

#include <string>
#include <vector>

#include "Grade.h"
#include "LabFile.h"
#include "LabRun.h"
#include "StandardOutput.h"
#include "TraceOptions.h"

// One file graded against the lab.
struct TLabGrade {
    std::string RomName;
    std::string Error;                 // an unreadable file: the I/O message, and no results
    std::vector<TCaseResult> Results;  // the lab's cases, in its order

    TGradeResult Result() const;
    unsigned Score() const { return LabScore(Results); }
};

// The lab file of options.LabName with only the cases --case names, in the lab's order; every
// case without --case. Raises EInOutError and ELabError for the file, ETraceArgument for a name
// that no case has.
TLab GradedLab(const TTraceOptions& options);

TLabGrade GradeFileWithLab(const TLab& lab, const std::string& romName);

// Grades every file of options against lab and writes each file's report in options' format as
// soon as the file is graded; returns the exit status, the worst result's.
int GradeWithLab(const TTraceOptions& options, const TLab& lab, TStandardOutput& output);
