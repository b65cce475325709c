#pragma once
// One run of the machine from the command line's start: the record to start from, and the
// steps up to the limit or, with --until-halt, up to the first step that changes nothing.

#include <cstdint>
#include <cstring>
#include <string>

#include "TraceOptions.h"
#include "Unit11.h"

// The start of a run of the file romName (empty: none): a file alone is loaded as the window's
// Open loads it; with a --state record the file supplies that record's program memory. Then
// the --set values. Raises EInOutError when the file cannot be read.
TMachineState StartState(const TTraceOptions& options, const std::string& romName);

struct TRunResult {
    std::uint64_t Steps = 0;
    bool Halted = false;  // the last step left the whole record unchanged
};

// Steps state up to options.StepLimit() times, calling onStep(step, before, after) after each
// step. A machine that has halted stays halted, so with --until-halt the run stops there.
template <typename TOnStep>
TRunResult RunSteps(TMachineState& state, const TTraceOptions& options, TOnStep&& onStep)
{
    TRunResult result;
    while (result.Steps < options.StepLimit() && !(options.UntilHalt && result.Halted)) {
        const TMachineState before = state;
        StepMachine(state);
        ++result.Steps;
        result.Halted = std::memcmp(&before, &state, sizeof state) == 0;
        onStep(result.Steps, before, state);
    }
    return result;
}
