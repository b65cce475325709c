#pragma once
// The names of the machine's registers and flags, written once for every tool that names them:
// the trace runner's --set and --expect and its trace columns, the grader, an assembler. A
// register is named as the window's field that shows it (RON0..RON15 for RON, Stack0..Stack3
// for the stack slots); a flag is one bit of Flags, named as its column on the bench.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Unit11.h"

struct TMachineRegister {
    std::string_view Name;
    std::size_t Offset;  // its byte of TMachineState
    int Width;           // the bits a value may have: 4, SP 2, a flag 1
    Byte FlagMask;       // a flag's bit of Flags; 0 for a register, which is its whole byte
};

inline constexpr std::size_t RONCount = std::size(TMachineState{}.RON);
inline constexpr std::size_t StackSlots = std::size(TMachineState{}.Stack);

// Every register by its place in MachineRegisters: RON0..RON15, Stack0..Stack3, the one-byte
// registers, then the flags in the order of their bits.
enum class TRegisterId : std::size_t {
    RON0 = 0,
    Stack0 = RON0 + RONCount,
    RQ = Stack0 + StackSlots,
    PC,
    SP,
    VU1Out,
    VS1Out,
    StReg,
    Z,
    F3,
    OVR,
    C4,
    P,
    G,
};

inline constexpr std::size_t RegisterCount = static_cast<std::size_t>(TRegisterId::G) + 1;

constexpr TRegisterId RONRegister(std::size_t index)
{
    return static_cast<TRegisterId>(static_cast<std::size_t>(TRegisterId::RON0) + index);
}

constexpr TRegisterId StackRegister(std::size_t slot)
{
    return static_cast<TRegisterId>(static_cast<std::size_t>(TRegisterId::Stack0) + slot);
}

namespace MachineRegisterTable {

inline constexpr int RegisterWidth = 4;
inline constexpr int PointerWidth = 2;
inline constexpr int FlagWidth = 1;

inline constexpr std::string_view RONNames[] = {"RON0", "RON1", "RON2",  "RON3",  "RON4",  "RON5",  "RON6",  "RON7",
                                                "RON8", "RON9", "RON10", "RON11", "RON12", "RON13", "RON14", "RON15"};
inline constexpr std::string_view StackNames[] = {"Stack0", "Stack1", "Stack2", "Stack3"};
static_assert(std::size(RONNames) == RONCount && std::size(StackNames) == StackSlots);

// The one-byte registers and the flags, from RQ on in the order of TRegisterId.
inline constexpr TMachineRegister Singles[] = {
    {"RQ", offsetof(TMachineState, RQ), RegisterWidth, 0},
    {"PC", offsetof(TMachineState, PC), RegisterWidth, 0},
    {"SP", offsetof(TMachineState, SP), PointerWidth, 0},
    {"VU1Out", offsetof(TMachineState, VU1Out), RegisterWidth, 0},
    {"VS1Out", offsetof(TMachineState, VS1Out), RegisterWidth, 0},
    {"StReg", offsetof(TMachineState, StReg), RegisterWidth, 0},
    {"Z", offsetof(TMachineState, Flags), FlagWidth, FlagZ},
    {"F3", offsetof(TMachineState, Flags), FlagWidth, FlagF3},
    {"OVR", offsetof(TMachineState, Flags), FlagWidth, FlagOVR},
    {"C4", offsetof(TMachineState, Flags), FlagWidth, FlagC4},
    {"P", offsetof(TMachineState, Flags), FlagWidth, FlagP},
    {"G", offsetof(TMachineState, Flags), FlagWidth, FlagG},
};
static_assert(std::size(RONNames) + std::size(StackNames) + std::size(Singles) == RegisterCount);

constexpr std::array<TMachineRegister, RegisterCount> Make()
{
    std::array<TMachineRegister, RegisterCount> table{};
    std::size_t n = 0;
    for (std::size_t r = 0; r < std::size(RONNames); ++r)
        table[n++] = {RONNames[r], offsetof(TMachineState, RON) + r, RegisterWidth, 0};
    for (std::size_t slot = 0; slot < std::size(StackNames); ++slot)
        table[n++] = {StackNames[slot], offsetof(TMachineState, Stack) + slot, RegisterWidth, 0};
    for (const TMachineRegister& single : Singles)
        table[n++] = single;
    return table;
}

}  // namespace MachineRegisterTable

inline constexpr std::array<TMachineRegister, RegisterCount> MachineRegisters = MachineRegisterTable::Make();

constexpr const TMachineRegister& MachineRegister(TRegisterId id)
{
    return MachineRegisters[static_cast<std::size_t>(id)];
}

static_assert(MachineRegister(TRegisterId::RQ).Name == "RQ" && MachineRegister(TRegisterId::G).Name == "G"
              && MachineRegister(StackRegister(3)).Name == "Stack3");

// The register of that name (case counts); nullptr when there is none.
const TMachineRegister* FindRegister(std::string_view name);

// The byte of the record that holds the register: its own, or Flags for a flag.
Byte RegisterByte(const TMachineState& state, const TMachineRegister& reg);

// A register's value cut to its width; a flag's 0 or 1.
Byte RegisterValue(const TMachineState& state, const TMachineRegister& reg);

// Writes a value that fits the width: a register's whole byte, or a flag's one bit of Flags.
void SetRegister(TMachineState& state, const TMachineRegister& reg, Byte value);

// A value as the window shows it: four binary digits for a register, one digit for a flag.
std::string RegisterText(const TMachineRegister& reg, Byte value);

// Whether value has no bit beyond the register's width.
constexpr bool FitsRegister(const TMachineRegister& reg, Byte value) { return (value >> reg.Width) == 0; }

// A register and a value that fits it: one set before a run, or one expected after it.
struct TRegisterValue {
    const TMachineRegister* Register;
    Byte Value;
};
