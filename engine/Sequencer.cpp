#include "CodeMeanings.h"
#include "Unit11.h"

// The stack is circular, as the trainer's is: no empty or full state, a fifth push overwrites
// the oldest entry, a pop of nothing returns what its slot holds, and a pop leaves the slot's value.
void PushStack(TMachineState& state, Byte value)
{
    const Byte sp = state.SP & 3;
    state.Stack[sp] = value & 15;
    state.SP = (sp + 1) & 3;
}

Byte PopStack(TMachineState& state)
{
    state.SP = ((state.SP & 3) + 3) & 3;
    return state.Stack[state.SP] & 15;
}

// The code's row says which branch the condition on StReg picks; the branch's stack action comes
// first, then its address.
bool NextAddress(TMachineState& state)
{
    const TMicroWord& word = state.ProgMem[state.PC & 15];
    const TSequencerCode& code = SequencerCodes[word.CA & 15];
    const TBranch& branch = ConditionHolds(code.Condition, state.StReg) ? code.Taken : code.NotTaken;

    state.VU1Out = ((state.PC & 15) + 1) & 15;
    Byte popped = 0;
    switch (branch.Stack) {
    case TStackAction::None:
        break;
    case TStackAction::Push:
        PushStack(state, state.VU1Out);
        break;
    case TStackAction::Pop:
        popped = PopStack(state);
        break;
    case TStackAction::Top:
        popped = PopStack(state);
        PushStack(state, popped);
        break;
    }
    switch (branch.Address) {
    case TAddressSource::NextWord:
        break;
    case TAddressSource::AR:
        state.VU1Out = word.AR & 15;
        break;
    case TAddressSource::Zero:
        state.VU1Out = 0;
        break;
    case TAddressSource::Stack:
        state.VU1Out = popped;
        break;
    }
    return code.LoadsStReg;
}
