#pragma once
// Byte helpers shared by the tests.

#include <string>
#include <string_view>

#include "Unit11.h"

// Bytes written as hex pairs separated by blanks, for example "CE E1 0A".
inline std::string HexBytes(std::string_view pairs)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 3)
        bytes += static_cast<char>(std::stoi(std::string(pairs.substr(i, 2)), nullptr, 16));
    return bytes;
}

// The 128 bytes of program memory, as the microprogram file holds them.
inline std::string ProgramBytes(const TMachineState& state)
{
    return {reinterpret_cast<const char*>(state.ProgMem), sizeof(state.ProgMem)};
}

// Flags bits 6 and 7, which no step writes.
inline constexpr Byte UnusedFlagBits = 0xC0;
