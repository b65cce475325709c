#include <gtest/gtest.h>

#include "TestBytes.h"
#include "Unit11.h"

namespace {

struct TAluRun {
    Byte F;
    Byte Flags;
};

// Runs the ALU of word 0 with the given function code and carry-in on R and S.
TAluRun RunAlu(int code, Byte R, Byte S, int c0, Byte flagsBefore = 0)
{
    TMachineState state{};
    InitMachine(state);
    state.ProgMem[0].CO = static_cast<Byte>(code | c0 << 3);
    state.Flags = flagsBefore;
    const Byte F = AluExecute(state, R, S);
    return {F, state.Flags};
}

struct TFlagCase {
    int Code;
    Byte R, S;
    int C0;
    Byte F;
    Byte Flags;
};

constexpr TFlagCase FlagCases[] = {
    {0, 7, 1, 0, 8, FlagG | FlagP | FlagOVR | FlagF3},
    {0, 15, 1, 0, 0, FlagC4 | FlagZ},
    {0, 15, 0, 1, 0, FlagG | FlagC4 | FlagZ},
    {0, 8, 8, 1, 1, FlagP | FlagC4 | FlagOVR},
    {1, 0, 5, 1, 5, 0},
    {1, 3, 5, 1, 2, FlagP | FlagC4},
    {1, 3, 5, 0, 1, FlagP},
    {1, 5, 3, 1, 14, FlagG | FlagP | FlagF3},
    {2, 5, 3, 1, 2, FlagP | FlagC4},
    {3, 0, 0, 0, 0, FlagC4 | FlagOVR | FlagZ},
    {4, 0, 0, 1, 0, FlagG | FlagC4 | FlagOVR | FlagZ},
    {5, 15, 0, 0, 0, FlagG | FlagZ},
    {6, 5, 5, 0, 0, FlagG | FlagZ},
    {7, 5, 5, 0, 15, FlagP | FlagC4 | FlagF3},
    {6, 3, 5, 0, 6, FlagG | FlagP | FlagOVR},
    {7, 0, 15, 0, 0, FlagG | FlagZ},
};

}  // namespace

// Each case is run with Flags all clear and all set before: every flag is rewritten, bits 6 and
// 7 keep their value.
TEST(Alu, FlagCases)
{
    for (const TFlagCase& c : FlagCases) {
        for (Byte before : {Byte(0x00), Byte(0xFF)}) {
            const TAluRun run = RunAlu(c.Code, c.R, c.S, c.C0, before);
            SCOPED_TRACE(testing::Message() << "code " << c.Code << " R " << int(c.R) << " S " << int(c.S) << " C0 "
                                            << c.C0 << " flags before " << int(before));
            EXPECT_EQ(run.F, c.F);
            EXPECT_EQ(run.Flags, c.Flags | (before & UnusedFlagBits));
        }
    }
}

// The subtracting codes: F is the difference, C4 is bit 4 of the raw sum (not the adder's carry),
// and OVR is the adder's overflow unless the subtracted operand is 8.
TEST(Alu, SubtractionClosedFormForEveryOperand)
{
    for (int code : {1, 2}) {
        for (int r = 0; r < 16; ++r) {
            for (int s = 0; s < 16; ++s) {
                for (int c0 = 0; c0 < 2; ++c0) {
                    // Code 2 is code 1 with R and S exchanged: x - y - 1 + C0.
                    const int x = code == 1 ? s : r;
                    const int y = code == 1 ? r : s;
                    const TAluRun run = RunAlu(code, Byte(r), Byte(s), c0);
                    SCOPED_TRACE(testing::Message() << "code " << code << " R " << r << " S " << s << " C0 " << c0);

                    EXPECT_EQ(run.F, (x - y - 1 + c0) & 15);
                    const bool c4 = c0 == 1 ? (y != 0 && x >= y) : (y == 0 ? x >= 1 : x <= y);
                    EXPECT_EQ((run.Flags & FlagC4) != 0, c4);

                    if (y != 8) {
                        const int ny = y ^ 15;
                        const int carryInto3 = ((x & 7) + (ny & 7) + c0) >> 3;
                        const int carryOut = (x + ny + c0) >> 4;
                        EXPECT_EQ((run.Flags & FlagOVR) != 0, carryInto3 != carryOut);
                    }
                }
            }
        }
    }
}

TEST(Alu, NegateGivesTwosComplementInLowBits)
{
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(Negate4(Byte(x)) & 15, (16 - x) & 15) << x;
    EXPECT_EQ(Negate4(0), 0);
}

// Operand sources, with fields and registers holding bits above their width: D, A, B and RQ are
// read through their low four bits.
TEST(Alu, OperandSources)
{
    struct TSourceCase {
        Byte Source;
        Byte R, S;
    };
    constexpr TSourceCase cases[] = {
        {0, 3, 12}, {1, 3, 6}, {2, 0, 12}, {3, 0, 6}, {4, 0, 3}, {5, 9, 3}, {6, 9, 12}, {7, 9, 0},
    };
    TMachineState state{};
    InitMachine(state);
    state.PC = 6;
    TMicroWord& word = state.ProgMem[6];
    word.D = 0x39;
    word.A = 0x12;
    word.B = 0xF5;
    state.RON[2] = 3;
    state.RON[5] = 6;
    state.RQ = 0x1C;
    for (const TSourceCase& c : cases) {
        word.M0 = static_cast<Byte>(0x08 | c.Source);
        const TOperands operands = SelectOperands(state);
        EXPECT_EQ(operands.R, c.R) << "source " << int(c.Source);
        EXPECT_EQ(operands.S, c.S) << "source " << int(c.Source);
    }
}
