// The description of a step against the step itself, on records of every kind: its changes,
// applied to the record before, give the record after, and every value it tells is the one the
// step's own sub-steps produce.

#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "RandomRecords.h"
#include "StepDescription.h"

namespace {

constexpr int RecordsOfEachKind = 40000;

struct TRecordKind {
    const char* Name;
    TMachineState (RandomRecords::*Next)();
};

constexpr TRecordKind RecordKinds[] = {
    {"in range", &RandomRecords::NextInRange},
    {"whole bytes", &RandomRecords::Next},
    {"mixed", &RandomRecords::NextMixed},
};

std::string DifferingOffsets(const TMachineState& x, const TMachineState& y)
{
    std::ostringstream out;
    const auto* a = reinterpret_cast<const Byte*>(&x);
    const auto* b = reinterpret_cast<const Byte*>(&y);
    for (std::size_t i = 0; i < sizeof x; ++i)
        if (a[i] != b[i])
            out << " " << i << " (" << int(a[i]) << " against " << int(b[i]) << ")";
    return out.str();
}

// The description's changes written into the record they describe; each must name a byte's
// value before the step and a different one after it, in ascending order of offset.
TMachineState Applied(TMachineState state, const TStepDescription& step)
{
    auto* bytes = reinterpret_cast<Byte*>(&state);
    int lastOffset = -1;
    for (const TByteChange& change : ChangedBytes(step)) {
        EXPECT_GT(change.Offset, lastOffset);
        EXPECT_LT(change.Offset, sizeof state);
        EXPECT_EQ(bytes[change.Offset], change.Before) << "offset " << int(change.Offset);
        EXPECT_NE(change.Before, change.After) << "offset " << int(change.Offset);
        lastOffset = change.Offset;
        bytes[change.Offset] = change.After;
    }
    return state;
}

// Runs the step's sub-steps in the step's order and holds each described value to what they
// produce.
void CheckValues(const TMachineState& before, const TStepDescription& step)
{
    TMachineState state = before;
    const TSequencerStep& seq = step.Sequencer;
    EXPECT_EQ(step.Word, before.PC & 15);
    EXPECT_EQ(NextAddress(state), step.LoadsStReg);
    EXPECT_EQ(state.VU1Out, seq.Next);
    EXPECT_EQ(state.SP, seq.Branch.Stack == TStackAction::None ? before.SP : seq.SP);
    EXPECT_EQ(seq.SP, state.SP & 3);
    if (seq.Branch.Stack == TStackAction::Push || seq.Branch.Stack == TStackAction::Top) {
        EXPECT_EQ(state.Stack[seq.Slot], seq.Pushed);
    }
    if (seq.Branch.Stack == TStackAction::Pop || seq.Branch.Stack == TStackAction::Top) {
        EXPECT_EQ(state.Stack[seq.Slot] & 15, seq.Popped);  // a pop leaves its slot's value
    }
    if (seq.Branch.Address == TAddressSource::Stack) {
        EXPECT_EQ(state.VU1Out, seq.Popped);
    }
    EXPECT_EQ(seq.ConditionBit, (before.StReg & SequencerCodes[seq.Code].Condition.Flag) != 0);

    const TOperands operands = SelectOperands(state);
    EXPECT_EQ(operands.R, step.Operands.R);
    EXPECT_EQ(operands.S, step.Operands.S);

    const Byte F = AluExecute(state, operands.R, operands.S);
    EXPECT_EQ(F, step.Alu.F);
    EXPECT_EQ(state.Flags & AluFlags, step.Alu.Flags);
    EXPECT_EQ(step.Alu.C0, (before.ProgMem[step.Word].CO >> 3) & 1);

    const Byte rqBefore = state.RQ & 15;
    StoreResult(state, F);
    const TDestination& row = Destinations[step.Destination.Code];
    const TDestinationStep& dest = step.Destination;
    if (row.WritesRonB) {
        EXPECT_EQ(state.RON[step.Operands.B], dest.RonB);
    }
    if (row.WritesRQ || row.WithRQ) {
        EXPECT_EQ(state.RQ, dest.RQ);
    }
    EXPECT_EQ(state.VS1Out, dest.VS1Out);
    // A right shift's bit enters at bit 3 and leaves from bit 0; a left shift's the other way.
    if (row.Shift != TShiftDirection::None) {
        const int in = row.Shift == TShiftDirection::Right ? 3 : 0;
        const int out = 3 - in;
        EXPECT_EQ((dest.RonB >> in) & 1, dest.RonBIn);
        EXPECT_EQ((F >> out) & 1, dest.RonBOut);
        if (row.WithRQ) {
            EXPECT_EQ((dest.RQ >> in) & 1, dest.RQIn);
            EXPECT_EQ((rqBefore >> out) & 1, dest.RQOut);
        }
    }
}

void CheckRecord(const TMachineState& before)
{
    TMachineState after = before;
    StepMachine(after);
    const TStepDescription step = DescribeStep(before);

    const TMachineState applied = Applied(before, step);
    ASSERT_EQ(std::memcmp(&applied, &after, sizeof after), 0)
        << "differing bytes (described against stepped):" << DifferingOffsets(applied, after);
    EXPECT_EQ(step.StReg, after.StReg);
    CheckValues(before, step);
}

}  // namespace

TEST(StepDescription, AgreesWithTheStepOnRandomRecords)
{
    RandomRecords records;
    for (int n = 0; n < RecordsOfEachKind; ++n) {
        for (const TRecordKind& kind : RecordKinds) {
            CheckRecord((records.*kind.Next)());
            if (HasFailure()) {
                ADD_FAILURE() << kind.Name << ", record " << n;
                return;
            }
        }
    }
}

// A step of the countdown loop told in full: word 2 computes RON[1] := RON[1] - 0 - 1 + 0, so
// F = 2 with C4 set (bit 4 of the raw sum), loads StReg and goes on to word 3.
TEST(StepDescription, CountdownStep)
{
    TMachineState before{};
    InitMachine(before);
    before.ProgMem[2] = {0, 1, 1, 1, 5, 3, 2, 0};
    before.PC = 2;
    before.RON[1] = 3;
    before.SP = 1;
    before.Stack[0] = 2;

    const TStepDescription step = DescribeStep(before);
    EXPECT_EQ(step.Word, 2);
    EXPECT_EQ(step.Sequencer.Code, 2);
    EXPECT_TRUE(step.Sequencer.Taken);
    EXPECT_EQ(step.Sequencer.Branch.Address, TAddressSource::NextWord);
    EXPECT_EQ(step.Sequencer.Branch.Stack, TStackAction::None);
    EXPECT_EQ(step.Sequencer.Next, 3);
    EXPECT_EQ(step.Operands.R, 0);  // D
    EXPECT_EQ(step.Operands.S, 3);  // RON[A], A = 1
    EXPECT_EQ(step.Alu.F, 2);
    EXPECT_EQ(step.Alu.Flags, FlagC4);
    EXPECT_EQ(step.Destination.RonB, 2);
    EXPECT_TRUE(step.LoadsStReg);

    const TByteChange expected[] = {
        {offsetof(TMachineState, RON) + 1, 3, 2},    {offsetof(TMachineState, PC), 2, 3},
        {offsetof(TMachineState, Flags), 0, FlagC4}, {offsetof(TMachineState, VS1Out), 0, 2},
        {offsetof(TMachineState, VU1Out), 0, 3},     {offsetof(TMachineState, StReg), 0, FlagC4},
    };
    ASSERT_EQ(step.ChangeCount, std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(step.Changes[i].Offset, expected[i].Offset) << i;
        EXPECT_EQ(step.Changes[i].Before, expected[i].Before) << i;
        EXPECT_EQ(step.Changes[i].After, expected[i].After) << i;
    }
}
