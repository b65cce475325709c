// The code tables against the trainer's own tables, by named rows: the step reads its behaviour
// from them, so a row that says something else changes the machine.

#include <string>

#include <gtest/gtest.h>

#include "CodeMeanings.h"

TEST(CodeMeanings, OperandSources)
{
    using enum TOperand;
    struct TRow {
        const char* Name;
        Byte Code;
        TOperand R, S;
    };
    constexpr TRow rows[] = {
        {"0: RON[A] and RQ", 0, RonA, RQ},     {"1: RON[A] and RON[B]", 1, RonA, RonB}, {"2: zero and RQ", 2, Zero, RQ},
        {"4: zero and RON[A]", 4, Zero, RonA}, {"7: D and zero", 7, D, Zero},
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(OperandSources[row.Code].R, row.R) << row.Name;
        EXPECT_EQ(OperandSources[row.Code].S, row.S) << row.Name;
    }
}

TEST(CodeMeanings, AluFunctions)
{
    using enum TAluOperation;
    using enum TAluKind;
    struct TRow {
        const char* Name;
        Byte Code;
        TAluOperation Operation;
        TAluKind Kind;
    };
    constexpr TRow rows[] = {
        {"0: R + S + C0", 0, Add, Arithmetic},         {"1: S - R - 1 + C0", 1, SMinusR, Arithmetic},
        {"2: R - S - 1 + C0", 2, RMinusS, Arithmetic}, {"3: R OR S", 3, Or, Logic},
        {"5: NOT R AND S", 5, NotRAndS, Logic},        {"7: NOT (R XOR S)", 7, Xnor, Logic},
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(AluFunctions[row.Code].Operation, row.Operation) << row.Name;
        EXPECT_EQ(AluFunctions[row.Code].Kind, row.Kind) << row.Name;
    }
}

// The carry-in enters F exactly for the arithmetic functions.
TEST(CodeMeanings, CarryInChangesTheResultOfTheArithmeticFunctionsOnly)
{
    for (Byte code = 0; code < 8; ++code) {
        bool changes = false;
        for (Byte R = 0; R < 16; ++R) {
            for (Byte S = 0; S < 16; ++S) {
                TMachineState state{};
                state.ProgMem[0].CO = code;
                const Byte without = AluExecute(state, R, S);
                state.ProgMem[0].CO = code | 8;
                changes = changes || AluExecute(state, R, S) != without;
            }
        }
        EXPECT_EQ(changes, AluFunctions[code].Kind == TAluKind::Arithmetic) << "function " << int(code);
    }
}

TEST(CodeMeanings, Destinations)
{
    using enum TShiftDirection;
    using enum TOutput;
    struct TRow {
        const char* Name;
        Byte Code;
        bool WritesRonB, WritesRQ;
        TShiftDirection Shift;
        bool WithRQ;
        TOutput Output;
    };
    constexpr TRow rows[] = {
        {"0: RQ gets F", 0, false, true, None, false, F},
        {"1: the output alone", 1, false, false, None, false, F},
        {"2: RON[B] gets F, the output RON[A]", 2, true, false, None, false, RonA},
        {"4: RON[B] and RQ shifted right together", 4, true, false, Right, true, F},
        {"7: RON[B] shifted left alone", 7, true, false, Left, false, F},
    };
    for (const TRow& row : rows) {
        const TDestination& dest = Destinations[row.Code];
        EXPECT_EQ(dest.WritesRonB, row.WritesRonB) << row.Name;
        EXPECT_EQ(dest.WritesRQ, row.WritesRQ) << row.Name;
        EXPECT_EQ(dest.Shift, row.Shift) << row.Name;
        EXPECT_EQ(dest.WithRQ, row.WithRQ) << row.Name;
        EXPECT_EQ(dest.Output, row.Output) << row.Name;
    }
}

TEST(CodeMeanings, ShiftInputs)
{
    using enum TShiftIn;
    struct TRow {
        const char* Name;
        const TShiftInputs& Inputs;
        TShiftIn RonB, RQ;
    };
    const TRow rows[] = {
        {"right alone, mode 2 rotates as mode 1", RightShiftInputs[0][2], RonBBit0, Zero},
        {"right alone, mode 3 keeps bit 3", RightShiftInputs[0][3], RonBBit3, Zero},
        {"right with RQ, mode 1 rotates each", RightShiftInputs[1][1], RonBBit0, RQBit0},
        {"right with RQ, mode 2 rotates the pair", RightShiftInputs[1][2], RQBit0, RonBBit0},
        {"left alone, mode 3 is logical", LeftShiftInputs[0][3], Zero, Zero},
        {"left with RQ, mode 3 enters 0 at the bottom", LeftShiftInputs[1][3], RQBit3, Zero},
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(row.Inputs.RonB, row.RonB) << row.Name;
        EXPECT_EQ(row.Inputs.RQ, row.RQ) << row.Name;
    }
}

TEST(CodeMeanings, SequencerCodes)
{
    using enum TAddressSource;
    using enum TStackAction;
    struct TRow {
        const char* Name;
        Byte Code;
        const char* Mnemonic;
        TCondition Condition;
        TBranch Taken, NotTaken;
    };
    constexpr TRow rows[] = {
        {"Jnz: to AR while Z is clear", 0, "Jnz", {FlagZ, false}, {AR, None}, {NextWord, None}},
        {"Jadr: to word 0, not AR", 3, "Jadr", {0, false}, {Zero, None}, {Zero, None}},
        {"Clnz: pushes the next word and goes to AR while Z is clear",
         4,
         "Clnz",
         {FlagZ, false},
         {AR, Push},
         {NextWord, None}},
        {"Ret: pops and goes to the popped address", 6, "Ret", {0, false}, {Stack, Pop}, {Stack, Pop}},
        {"Jsp: to the top entry, kept", 7, "Jsp", {0, false}, {Stack, Top}, {Stack, Top}},
        {"Jsnz: to the top while Z is clear, else drops it", 8, "Jsnz", {FlagZ, false}, {Stack, Top}, {NextWord, Pop}},
        {"Push: the next word, and on to it", 9, "Push", {0, false}, {NextWord, Push}, {NextWord, Push}},
        {"Jsnc4: to the top while C4 is clear", 11, "Jsnc4", {FlagC4, false}, {Stack, Top}, {NextWord, Pop}},
        {"Jf3: to AR while F3 is set", 13, "Jf3", {FlagF3, true}, {AR, None}, {NextWord, None}},
    };
    for (const TRow& row : rows) {
        const TSequencerCode& code = SequencerCodes[row.Code];
        EXPECT_EQ(code.Mnemonic, row.Mnemonic) << row.Name;
        EXPECT_EQ(code.Condition.Flag, row.Condition.Flag) << row.Name;
        EXPECT_EQ(code.Condition.WhenSet, row.Condition.WhenSet) << row.Name;
        EXPECT_EQ(code.Taken.Address, row.Taken.Address) << row.Name;
        EXPECT_EQ(code.Taken.Stack, row.Taken.Stack) << row.Name;
        EXPECT_EQ(code.NotTaken.Address, row.NotTaken.Address) << row.Name;
        EXPECT_EQ(code.NotTaken.Stack, row.NotTaken.Stack) << row.Name;
    }
}

// The eight codes without a condition load StReg, the eight with one never do; the decode line
// names AR after the mnemonic exactly where the code can go to AR.
TEST(CodeMeanings, EverySequencerCode)
{
    for (const TSequencerCode& code : SequencerCodes) {
        const bool conditional = code.Condition.Flag != 0;
        EXPECT_EQ(code.LoadsStReg, !conditional) << code.Mnemonic;
        if (!conditional) {
            EXPECT_EQ(code.NotTaken.Address, code.Taken.Address) << code.Mnemonic;
            EXPECT_EQ(code.NotTaken.Stack, code.Taken.Stack) << code.Mnemonic;
        }
        const bool toAR = code.Taken.Address == TAddressSource::AR;
        EXPECT_EQ(code.Text.View(), std::string(code.Mnemonic) + (toAR ? " AR" : "")) << code.Mnemonic;
    }
}
