#pragma once
// The start of a run from the command line: the record to start from. The run itself is
// RunSteps (MachineRun.h) with the options' RunLimit.

#include <string>

#include "TraceOptions.h"
#include "Unit11.h"

// The start of a run of the file romName (empty: none): a file alone is loaded as the window's
// Open loads it; with a --state record the file supplies that record's program memory. Then
// the --set values. Raises EInOutError when the file cannot be read.
TMachineState StartState(const TTraceOptions& options, const std::string& romName);
