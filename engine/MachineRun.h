#pragma once
// A run of the machine: a number of steps, or up to the first step that changes nothing (the
// machine has halted), within a step limit. The trace runner's --steps and --until-halt and a
// lab's cases run this way.

#include <cstdint>
#include <cstring>

#include "Unit11.h"

inline constexpr std::uint64_t DefaultSteps = 16;
inline constexpr std::uint64_t DefaultHaltLimit = 10000;  // the step limit of a run until halt

struct TRunLimit {
    std::uint64_t Steps = DefaultSteps;  // the steps to run; until halt, the most to run
    bool UntilHalt = false;
};

struct TRunResult {
    std::uint64_t Steps = 0;
    bool Halted = false;  // the last step left the whole record unchanged
};

// Steps state up to limit.Steps times, calling onStep(step, before, after) after each step. A
// machine that has halted stays halted, so a run until halt stops there.
template <typename TOnStep>
TRunResult RunSteps(TMachineState& state, TRunLimit limit, TOnStep&& onStep)
{
    TRunResult result;
    while (result.Steps < limit.Steps && !(limit.UntilHalt && result.Halted)) {
        const TMachineState before = state;
        StepMachine(state);
        ++result.Steps;
        result.Halted = std::memcmp(&before, &state, sizeof state) == 0;
        onStep(result.Steps, before, state);
    }
    return result;
}

inline TRunResult RunSteps(TMachineState& state, TRunLimit limit)
{
    return RunSteps(state, limit, [](std::uint64_t, const TMachineState&, const TMachineState&) {});
}
