#include "Registers.h"

#include "FieldText.h"

namespace {

constexpr int RegisterWidth = 4;
constexpr int PointerWidth = 2;
constexpr int FlagWidth = 1;

struct TSingleRegister {
    const char* Name;
    std::size_t Offset;
    int Width;
};

constexpr TSingleRegister SingleRegisters[] = {
    {"RQ", offsetof(TMachineState, RQ), RegisterWidth},
    {"PC", offsetof(TMachineState, PC), RegisterWidth},
    {"SP", offsetof(TMachineState, SP), PointerWidth},
    {"VU1Out", offsetof(TMachineState, VU1Out), RegisterWidth},
    {"VS1Out", offsetof(TMachineState, VS1Out), RegisterWidth},
    {"StReg", offsetof(TMachineState, StReg), RegisterWidth},
};

struct TFlag {
    const char* Name;
    Byte Mask;
};

constexpr TFlag Flags[] = {
    {"Z", FlagZ}, {"F3", FlagF3}, {"OVR", FlagOVR}, {"C4", FlagC4}, {"P", FlagP}, {"G", FlagG},
};

std::vector<TRegister> MakeRegisters()
{
    std::vector<TRegister> table;
    for (std::size_t r = 0; r < std::size(TMachineState{}.RON); ++r)
        table.push_back({"RON" + std::to_string(r), offsetof(TMachineState, RON) + r, RegisterWidth, 0});
    for (std::size_t slot = 0; slot < std::size(TMachineState{}.Stack); ++slot)
        table.push_back({"Stack" + std::to_string(slot), offsetof(TMachineState, Stack) + slot, RegisterWidth, 0});
    for (const auto& reg : SingleRegisters)
        table.push_back({reg.Name, reg.Offset, reg.Width, 0});
    for (const auto& flag : Flags)
        table.push_back({flag.Name, offsetof(TMachineState, Flags), FlagWidth, flag.Mask});
    return table;
}

// The record is a plain struct of bytes; a register is addressed by its offset.
Byte* RecordBytes(TMachineState& state) { return reinterpret_cast<Byte*>(&state); }
const Byte* RecordBytes(const TMachineState& state) { return reinterpret_cast<const Byte*>(&state); }

}  // namespace

const std::vector<TRegister>& Registers()
{
    static const std::vector<TRegister> table = MakeRegisters();
    return table;
}

const TRegister* FindRegister(std::string_view name)
{
    for (const auto& reg : Registers())
        if (reg.Name == name)
            return &reg;
    return nullptr;
}

Byte RegisterValue(const TMachineState& state, const TRegister& reg)
{
    const Byte byte = RecordBytes(state)[reg.Offset];
    if (reg.FlagMask)
        return (byte & reg.FlagMask) ? 1 : 0;
    return byte & ((1 << reg.Width) - 1);
}

void SetRegister(TMachineState& state, const TRegister& reg, Byte value)
{
    if (!reg.FlagMask)
        RecordBytes(state)[reg.Offset] = value;
    else if (value)
        SetFlag(state, reg.FlagMask);
    else
        ClearFlag(state, reg.FlagMask);
}

std::string RegisterText(const TRegister& reg, Byte value)
{
    return reg.FlagMask ? std::string(1, static_cast<char>('0' + value)) : FieldText(value);
}
