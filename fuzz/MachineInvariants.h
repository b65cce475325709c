#pragma once
// What every step and every decode must keep, whatever the record holds. A broken
// invariant aborts, which libFuzzer reports as a finding.

#include <cstdlib>
#include <cstring>

#include "StepDescription.h"
#include "Unit11.h"

// The longest decode line the tables can give.
inline constexpr std::size_t LongestDecodeLine = 52;

// Steps state once, then checks what the step must have kept and written, and that the step's
// description, applied to the record before, gives the record after.
inline void CheckedStep(TMachineState& state)
{
    const TStepDescription step = DescribeStep(state);
    TMachineState described;
    std::memcpy(&described, &state, sizeof state);
    Byte program[sizeof state.ProgMem];
    std::memcpy(program, state.ProgMem, sizeof program);
    const Byte highFlags = state.Flags & 0xC0;
    StepMachine(state);
    if (std::memcmp(program, state.ProgMem, sizeof program) != 0 || (state.Flags & 0xC0) != highFlags || state.PC > 15
        || state.VU1Out != state.PC || state.VS1Out > 15)
        std::abort();

    auto* bytes = reinterpret_cast<Byte*>(&described);
    for (const TByteChange& change : ChangedBytes(step)) {
        if (bytes[change.Offset] != change.Before || change.Before == change.After)
            std::abort();
        bytes[change.Offset] = change.After;
    }
    if (std::memcmp(&described, &state, sizeof state) != 0)
        std::abort();
}

inline void CheckDecodeLines(const TMachineState& state)
{
    for (int i = 0; i < 16; ++i)
        if (DecodeCommand(state, i).Length > LongestDecodeLine)
            std::abort();
}
