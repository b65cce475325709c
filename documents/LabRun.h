#pragma once
// A lab's cases run on a program: each from a cleared machine holding the program (as Open
// leaves it), with the case's registers set, run as the case says, then every expected
// register and flag compared with what the run left.

#include <span>
#include <string>
#include <vector>

#include "LabFile.h"
#include "MachineRegisters.h"
#include "MachineRun.h"
#include "Unit11.h"

// An expected register after a run: the value expected and the value it held, as the window
// shows them (a register cut to its width, a flag 0 or 1).
struct TRegisterCheck {
    const TMachineRegister* Register;
    Byte Expected;
    Byte Held;

    bool Passed() const { return Held == Expected; }
};

// The checks of expects against state, in the order of expects.
std::vector<TRegisterCheck> CheckRegisters(const TMachineState& state, std::span<const TRegisterValue> expects);

struct TCaseResult {
    std::string Name;
    bool Hidden = false;
    unsigned Points = 0;  // what the case is worth
    TRunResult Run;
    std::vector<TRegisterCheck> Checks;  // every expected register, in the lab's order

    bool Passed() const;
    unsigned Score() const { return Passed() ? Points : 0; }
};

// Runs one case on the program memory of program; nothing else of program is used.
TCaseResult RunLabCase(const TLabCase& labCase, const TMachineState& program);

// Every case of the lab, in its order, on the program memory of program.
std::vector<TCaseResult> RunLab(const TLab& lab, const TMachineState& program);

// The points of the cases passed.
unsigned LabScore(std::span<const TCaseResult> results);
