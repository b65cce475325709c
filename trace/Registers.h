#pragma once
// The registers and flags that --set and --expect name, as the window labels them: a byte of
// the record, or one bit of Flags.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Unit11.h"

struct TRegister {
    std::string Name;
    std::size_t Offset;  // the byte of the record
    int Width;           // bits a value may have: 4, SP 2, a flag 1
    Byte FlagMask;       // a flag's bit of Flags; 0 for a register, which is its whole byte
};

// Every name: RON0..RON15, Stack0..Stack3, RQ, PC, SP, VU1Out, VS1Out, StReg, then the flags
// Z, F3, OVR, C4, P and G.
const std::vector<TRegister>& Registers();

// The register of that name; nullptr when there is none.
const TRegister* FindRegister(std::string_view name);

// A register's value cut to its width; a flag's 0 or 1.
Byte RegisterValue(const TMachineState& state, const TRegister& reg);

// Writes a value that fits the width: a register's whole byte, or a flag's one bit.
void SetRegister(TMachineState& state, const TRegister& reg, Byte value);

// A value as the window shows it: four binary digits for a register, one for a flag.
std::string RegisterText(const TRegister& reg, Byte value);
