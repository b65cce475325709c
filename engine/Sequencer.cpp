#include "Unit11.h"

namespace {

// What the sequencer does with the next address once the condition is decided.
enum class TSeqAction : Byte {
    Next,      // go on to (PC+1) mod 16
    Jump,      // go to AR
    JumpZero,  // go to word 0
    Call,      // push (PC+1) mod 16, then go to AR
    Return,    // pop and go to the popped address
    Top,       // go to the top entry and keep it on the stack
    Drop,      // pop and discard, go on to (PC+1) mod 16
    Push,      // push (PC+1) mod 16 and go on to it
};

// A condition holds when StReg AND Mask equals Want; mask 0 is "always". Only the unconditional
// codes load StReg at the end of the step, whether or not a conditional one's condition holds
// (the trainer's own).
struct TSeqCode {
    Byte Mask;
    Byte Want;
    TSeqAction IfHolds;
    TSeqAction Otherwise;
    bool LoadStReg;
};

using enum TSeqAction;

constexpr TSeqCode SeqCodes[16] = {
    {FlagZ, 0, Jump, Next, false},          // 0  Jnz
    {0, 0, Jump, Next, true},               // 1  Jmp
    {0, 0, Next, Next, true},               // 2  Jnxt
    {0, 0, JumpZero, Next, true},           // 3  Jadr: word 0, not AR (the trainer's own)
    {FlagZ, 0, Call, Next, false},          // 4  Clnz
    {0, 0, Call, Next, true},               // 5  Call
    {0, 0, Return, Next, true},             // 6  Ret
    {0, 0, Top, Next, true},                // 7  Jsp
    {FlagZ, 0, Top, Drop, false},           // 8  Jsnz
    {0, 0, Push, Next, true},               // 9  Push
    {0, 0, Drop, Next, true},               // 10 Pop
    {FlagC4, 0, Top, Drop, false},          // 11 Jsnc4
    {FlagZ, FlagZ, Jump, Next, false},      // 12 Jz
    {FlagF3, FlagF3, Jump, Next, false},    // 13 Jf3
    {FlagOVR, FlagOVR, Jump, Next, false},  // 14 Jovr
    {FlagC4, FlagC4, Jump, Next, false},    // 15 Jc4
};

}  // namespace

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

bool NextAddress(TMachineState& state)
{
    const TMicroWord& word = state.ProgMem[state.PC & 15];
    const TSeqCode& code = SeqCodes[word.CA & 15];
    const bool holds = (state.StReg & code.Mask) == code.Want;

    state.VU1Out = ((state.PC & 15) + 1) & 15;
    switch (holds ? code.IfHolds : code.Otherwise) {
    case Next:
        break;
    case Jump:
        state.VU1Out = word.AR & 15;
        break;
    case JumpZero:
        state.VU1Out = 0;
        break;
    case Call:
        PushStack(state, state.VU1Out);
        state.VU1Out = word.AR & 15;
        break;
    case Return:
        state.VU1Out = PopStack(state);
        break;
    case Top:
        state.VU1Out = PopStack(state);
        PushStack(state, state.VU1Out);
        break;
    case Drop:
        PopStack(state);
        break;
    case Push:
        PushStack(state, state.VU1Out);
        break;
    }
    return code.LoadStReg;
}
