#pragma once
// The microprogram file: program memory, 16 words of 8 bytes, 128 bytes with no header. Every
// byte is transferred unchanged both ways. Failures raise EInOutError.

#include <array>
#include <string>

#include "Unit11.h"

inline constexpr std::size_t RomSize = 128;
static_assert(sizeof(TMachineState::ProgMem) == RomSize);

// The transfer buffer of every microprogram file step, laid out like the file.
extern std::array<Byte, RomSize> RomBuffer;

// Writes the program memory of state to the file `name`, replacing it whole.
void WriteRomFile(const TMachineState& state, const std::string& name);

// Reads the first 128 bytes of the existing file `name` into RomBuffer.
void ReadRomFile(const std::string& name);

// Clears the machine and fills program memory from the file `name`. The file is read whole
// first: a failed read leaves the machine exactly as it was. An empty name only clears.
void LoadProgramFile(TMachineState& state, const std::string& name);
