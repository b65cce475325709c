#include "MachineRegisters.h"

#include "FieldText.h"

namespace {

// The record is a plain struct of bytes; a register is addressed by its offset.
Byte* RecordBytes(TMachineState& state) { return reinterpret_cast<Byte*>(&state); }

Byte WidthMask(const TMachineRegister& reg) { return static_cast<Byte>((1 << reg.Width) - 1); }

}  // namespace

const TMachineRegister* FindRegister(std::string_view name)
{
    for (const TMachineRegister& reg : MachineRegisters)
        if (reg.Name == name)
            return &reg;
    return nullptr;
}

Byte RegisterByte(const TMachineState& state, const TMachineRegister& reg)
{
    return reinterpret_cast<const Byte*>(&state)[reg.Offset];
}

Byte RegisterValue(const TMachineState& state, const TMachineRegister& reg)
{
    const Byte byte = RegisterByte(state, reg);
    if (reg.FlagMask)
        return (byte & reg.FlagMask) ? 1 : 0;
    return byte & WidthMask(reg);
}

void SetRegister(TMachineState& state, const TMachineRegister& reg, Byte value)
{
    if (!reg.FlagMask)
        RecordBytes(state)[reg.Offset] = value & WidthMask(reg);
    else if (value)
        SetFlag(state, reg.FlagMask);
    else
        ClearFlag(state, reg.FlagMask);
}

std::string RegisterText(const TMachineRegister& reg, Byte value)
{
    return reg.FlagMask ? std::string(1, static_cast<char>('0' + value)) : FieldText(value);
}
