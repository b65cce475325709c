#include <gtest/gtest.h>

#include "Unit11.h"

namespace {

constexpr Byte RegB = 4;
constexpr Byte RegA = 7;
constexpr Byte OldRonB = 0b1110;
constexpr Byte RonA = 0b1011;

struct TStoreCase {
    const char* Name;
    Byte Code;  // I6-8
    Byte Mode;  // 2 x shift bit M1 + shift bit M0
    Byte A;
    Byte F, RQ;
    Byte RonB, RQAfter, VS1Out;
};

constexpr TStoreCase StoreCases[] = {
    {"PQ=F leaves RON", 0, 0, RegA, 0b0101, 0b0000, OldRonB, 0b0101, 0b0101},
    {"Y=F", 1, 3, RegA, 0b0101, 0b0011, OldRonB, 0b0011, 0b0101},
    {"RON(B)=F puts RON(A) out", 2, 0, RegA, 0b0101, 0b0011, 0b0101, 0b0011, RonA},
    {"RON(B)=F with A = B puts F out", 2, 0, RegB, 0b0101, 0b0011, 0b0101, 0b0011, 0b0101},
    {"RON(B)=F ignores shift bits", 3, 3, RegA, 0b1010, 0b0011, 0b1010, 0b0011, 0b1010},

    {"right alone, logical", 5, 0, RegA, 0b1010, 0b0011, 0b0101, 0b0011, 0b1010},
    {"right alone, cyclic", 5, 1, RegA, 0b1010, 0b0011, 0b0101, 0b0011, 0b1010},
    {"right alone, pair mode", 5, 2, RegA, 0b1010, 0b0011, 0b0101, 0b0011, 0b1010},
    {"right alone, arithmetic", 5, 3, RegA, 0b1010, 0b0011, 0b1101, 0b0011, 0b1010},
    {"right alone 0011, logical", 5, 0, RegA, 0b0011, 0b0000, 0b0001, 0b0000, 0b0011},
    {"right alone 0011, cyclic", 5, 1, RegA, 0b0011, 0b0000, 0b1001, 0b0000, 0b0011},
    {"right alone 0011, pair mode", 5, 2, RegA, 0b0011, 0b0000, 0b1001, 0b0000, 0b0011},
    {"right alone 0011, arithmetic", 5, 3, RegA, 0b0011, 0b0000, 0b0001, 0b0000, 0b0011},

    {"left alone, logical", 7, 0, RegA, 0b1001, 0b0011, 0b0010, 0b0011, 0b1001},
    {"left alone, cyclic", 7, 1, RegA, 0b1001, 0b0011, 0b0011, 0b0011, 0b1001},
    {"left alone, pair mode", 7, 2, RegA, 0b1001, 0b0011, 0b0011, 0b0011, 0b1001},
    {"left alone, arithmetic", 7, 3, RegA, 0b1001, 0b0011, 0b0010, 0b0011, 0b1001},

    {"right with RQ, logical", 4, 0, RegA, 0b0001, 0b1000, 0b0000, 0b0100, 0b0001},
    {"right with RQ, cyclic", 4, 1, RegA, 0b0001, 0b1000, 0b1000, 0b0100, 0b0001},
    {"right with RQ, pair mode", 4, 2, RegA, 0b0001, 0b1000, 0b0000, 0b1100, 0b0001},
    {"right with RQ, arithmetic", 4, 3, RegA, 0b0001, 0b1000, 0b0000, 0b1100, 0b0001},
    {"right with RQ, pair mode, RQ bit 0 enters", 4, 2, RegA, 0b0010, 0b0001, 0b1001, 0b0000, 0b0010},
    {"right with RQ, arithmetic keeps sign", 4, 3, RegA, 0b1001, 0b0010, 0b1100, 0b1001, 0b1001},

    {"left with RQ, logical", 6, 0, RegA, 0b1000, 0b0001, 0b0000, 0b0010, 0b1000},
    {"left with RQ, cyclic", 6, 1, RegA, 0b1000, 0b0001, 0b0001, 0b0010, 0b1000},
    {"left with RQ, pair mode", 6, 2, RegA, 0b1000, 0b0001, 0b0000, 0b0011, 0b1000},
    {"left with RQ, arithmetic", 6, 3, RegA, 0b1000, 0b0001, 0b0000, 0b0010, 0b1000},
    {"left with RQ, pair mode, RON bit 3 enters RQ", 6, 2, RegA, 0b1000, 0b0000, 0b0000, 0b0001, 0b1000},
    {"left with RQ, arithmetic, RQ bit 3 enters", 6, 3, RegA, 0b0001, 0b1000, 0b0011, 0b0000, 0b0001},
};

}  // namespace

TEST(Destination, CodesAndShifts)
{
    for (const TStoreCase& c : StoreCases) {
        SCOPED_TRACE(c.Name);
        TMachineState state{};
        InitMachine(state);
        state.PC = 9;
        TMicroWord& word = state.ProgMem[9];
        word.B = RegB;
        word.A = c.A;
        word.M1 = static_cast<Byte>((c.Mode & 2) << 2 | c.Code);
        word.M0 = static_cast<Byte>((c.Mode & 1) << 3 | 7);
        for (int k = 0; k < 16; ++k)
            state.RON[k] = static_cast<Byte>(k ^ 5);
        state.RON[RegB] = OldRonB;
        state.RON[RegA] = RonA;
        state.RQ = c.RQ;
        TMachineState expected = state;
        expected.RON[RegB] = c.RonB;
        expected.RQ = c.RQAfter;
        expected.VS1Out = c.VS1Out;

        ASSERT_EQ(ShiftMode(state, 9), c.Mode);
        StoreResult(state, c.F);
        EXPECT_EQ(std::to_array(state.RON), std::to_array(expected.RON));
        EXPECT_EQ(state.RQ, expected.RQ);
        EXPECT_EQ(state.VS1Out, expected.VS1Out);
    }
}
