#include "StepDescription.h"

#include "RuleTables.h"

namespace {

Byte RecordByte(const TMachineState& state, std::size_t offset)
{
    return reinterpret_cast<const Byte*>(&state)[offset];
}

// Adds the byte at offset when the step gives it a new value. The callers go by ascending offset.
void NoteWrite(TStepDescription& step, const TMachineState& before, std::size_t offset, Byte after)
{
    const Byte old = RecordByte(before, offset);
    if (old != after)
        step.Changes[step.ChangeCount++] = {static_cast<Byte>(offset), old, after};
}

// The sequencer, as NextAddress does it: the branch the condition picks, its stack action, then
// its address.
TSequencerStep DescribeSequencer(const TMachineState& before, const TMicroWord& word)
{
    TSequencerStep seq{};
    seq.Code = word.CA & 15;
    seq.AR = word.AR & 15;
    seq.NextWord = ((before.PC & 15) + 1) & 15;
    const TSequencerCode& code = SequencerCodes[seq.Code];
    seq.ConditionBit = (before.StReg & code.Condition.Flag) != 0;
    seq.Taken = ConditionHolds(code.Condition, before.StReg);
    seq.Branch = seq.Taken ? code.Taken : code.NotTaken;

    const Byte sp = before.SP & 3;
    const Byte below = (sp + 3) & 3;
    seq.SP = sp;
    switch (seq.Branch.Stack) {
    case TStackAction::None:
        break;
    case TStackAction::Push:
        seq.Slot = sp;
        seq.Pushed = seq.NextWord;
        seq.SP = (sp + 1) & 3;
        break;
    case TStackAction::Pop:
        seq.Slot = below;
        seq.Popped = before.Stack[below] & 15;
        seq.SP = below;
        break;
    case TStackAction::Top:
        seq.Slot = below;
        seq.Popped = before.Stack[below] & 15;
        seq.Pushed = seq.Popped;
        break;
    }
    switch (seq.Branch.Address) {
    case TAddressSource::NextWord:
        seq.Next = seq.NextWord;
        break;
    case TAddressSource::AR:
        seq.Next = seq.AR;
        break;
    case TAddressSource::Zero:
        seq.Next = 0;
        break;
    case TAddressSource::Stack:
        seq.Next = seq.Popped;
        break;
    }
    return seq;
}

TOperandStep DescribeOperands(const TMachineState& before, const TMicroWord& word)
{
    TOperandStep operands{};
    operands.Code = word.M0 & 7;
    operands.A = word.A & 15;
    operands.B = word.B & 15;
    operands.D = word.D & 15;
    operands.RonA = OperandValue(before, word, TOperand::RonA);
    operands.RonB = OperandValue(before, word, TOperand::RonB);
    operands.RQ = OperandValue(before, word, TOperand::RQ);
    const TOperandSource& source = OperandSources[operands.Code];
    operands.R = OperandValue(before, word, source.R);
    operands.S = OperandValue(before, word, source.S);
    return operands;
}

// The sequencer touches neither the word, RON nor RQ, so the destination's table reads the
// record as the step's destination finds it.
TDestinationStep DescribeDestination(const TMachineState& before, const TMicroWord& word, Byte F)
{
    TDestinationStep dest{};
    dest.Code = word.M1 & 7;
    dest.ShiftMode = ShiftMode(before, before.PC);
    const TDestination& row = Destinations[dest.Code];
    const TStored stored = StoreLookup(before, F);
    if (row.WritesRonB)
        dest.RonB = stored.RonB;
    if (row.WritesRQ || row.WithRQ)
        dest.RQ = stored.RQ;

    const Byte oldRQ = before.RQ & 15;
    if (row.Shift != TShiftDirection::None) {
        const bool right = row.Shift == TShiftDirection::Right;
        const TShiftInputs& in = (right ? RightShiftInputs : LeftShiftInputs)[row.WithRQ][dest.ShiftMode];
        const int leaving = right ? 0 : 3;
        dest.RonBIn = ShiftInBit(in.RonB, F, oldRQ);
        dest.RonBOut = (F >> leaving) & 1;
        if (row.WithRQ) {
            dest.RQIn = ShiftInBit(in.RQ, F, oldRQ);
            dest.RQOut = (oldRQ >> leaving) & 1;
        }
    }

    const Byte a = word.A & 15;
    if (row.Output == TOutput::F)
        dest.VS1Out = F;
    else if (row.WritesRonB && a == (word.B & 15))
        dest.VS1Out = dest.RonB;
    else
        dest.VS1Out = before.RON[a] & 15;
    return dest;
}

}  // namespace

TStepDescription DescribeStep(const TMachineState& before)
{
    TStepDescription step{};
    step.Word = before.PC & 15;
    const TMicroWord& word = before.ProgMem[step.Word];

    step.Sequencer = DescribeSequencer(before, word);
    step.Operands = DescribeOperands(before, word);
    const TAluResult alu = AluLookup(before, step.Operands.R, step.Operands.S);
    step.Alu = {static_cast<Byte>(word.CO & 7), static_cast<Byte>((word.CO >> 3) & 1), alu.F, alu.Flags};
    step.Destination = DescribeDestination(before, word, alu.F);

    const TSequencerCode& code = SequencerCodes[step.Sequencer.Code];
    const TDestination& row = Destinations[step.Destination.Code];
    const Byte flags = static_cast<Byte>((before.Flags & ~AluFlags) | alu.Flags);
    step.LoadsStReg = code.LoadsStReg;
    step.StReg = code.LoadsStReg ? flags & 0x0F : before.StReg;

    // By ascending offset: Stack, RON, SP, PC, RQ, Flags, VS1Out, VU1Out, StReg.
    if (step.Sequencer.Branch.Stack == TStackAction::Push || step.Sequencer.Branch.Stack == TStackAction::Top)
        NoteWrite(step, before, offsetof(TMachineState, Stack) + step.Sequencer.Slot, step.Sequencer.Pushed);
    if (row.WritesRonB)
        NoteWrite(step, before, offsetof(TMachineState, RON) + step.Operands.B, step.Destination.RonB);
    if (step.Sequencer.Branch.Stack != TStackAction::None)
        NoteWrite(step, before, offsetof(TMachineState, SP), step.Sequencer.SP);
    NoteWrite(step, before, offsetof(TMachineState, PC), step.Sequencer.Next);
    if (row.WritesRQ || row.WithRQ)
        NoteWrite(step, before, offsetof(TMachineState, RQ), step.Destination.RQ);
    NoteWrite(step, before, offsetof(TMachineState, Flags), flags);
    NoteWrite(step, before, offsetof(TMachineState, VS1Out), step.Destination.VS1Out);
    NoteWrite(step, before, offsetof(TMachineState, VU1Out), step.Sequencer.Next);
    if (code.LoadsStReg)
        NoteWrite(step, before, offsetof(TMachineState, StReg), step.StReg);
    return step;
}
