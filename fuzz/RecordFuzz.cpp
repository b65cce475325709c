// An arbitrary machine record, decoded, and stepped with each step's description held to the step.
// The record has a heap allocation of its own, exactly its size, so AddressSanitizer reports any
// access outside it. Input: 155 record bytes, then one byte for the number of steps (0 to 63).

#include <cstdint>
#include <cstring>
#include <memory>

#include "MachineInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(TMachineState))
        return 0;
    const auto state = std::make_unique<TMachineState>();
    std::memcpy(state.get(), data, sizeof(TMachineState));
    const int steps = size > sizeof(TMachineState) ? data[sizeof(TMachineState)] % 64 : 16;
    CheckDecodeLines(*state);
    for (int i = 0; i < steps; ++i)
        CheckedStep(*state);
    return 0;
}
