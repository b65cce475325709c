#include <algorithm>
#include <cstring>

#include "Unit11.h"

namespace {

constexpr TMicroWord DefaultWord = {0, 0, 0, 0b0100, 0b0111, 0b0001, 0b0010, 0};

}  // namespace

void InitMachine(TMachineState& state)
{
    std::fill(std::begin(state.ProgMem), std::end(state.ProgMem), DefaultWord);
    ResetRegisters(state);
}

void ResetRegisters(TMachineState& state)
{
    std::memset(reinterpret_cast<Byte*>(&state) + offsetof(TMachineState, Stack), 0,
                sizeof(TMachineState) - offsetof(TMachineState, Stack));
}

void SetFlag(TMachineState& state, Byte mask) { state.Flags |= mask; }

void ClearFlag(TMachineState& state, Byte mask) { state.Flags &= static_cast<Byte>(~mask); }

// The sequencer runs first, so a conditional code tests StReg as earlier steps left it, never the
// flags of its own word (the trainer's own order).
void StepMachine(TMachineState& state)
{
    const bool loadStReg = NextAddress(state);
    const TOperands operands = SelectOperands(state);
    const Byte F = AluExecute(state, operands.R, operands.S);
    StoreResult(state, F);
    if (loadStReg)
        state.StReg = state.Flags & 0x0F;
    state.PC = state.VU1Out;
}
