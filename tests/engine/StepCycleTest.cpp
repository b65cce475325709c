#include <array>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "TestBytes.h"
#include "Unit11.h"

namespace {

TMicroWord DefaultWordWithCA(Byte CA)
{
    TMachineState state{};
    InitMachine(state);
    state.ProgMem[0].CA = CA;
    return state.ProgMem[0];
}

}  // namespace

TEST(StepCycle, DefaultProgramRunsRoundWordByWord)
{
    TMachineState state{};
    std::memset(&state, 0x5A, sizeof state);
    InitMachine(state);
    for (int step = 1; step <= 17; ++step) {
        StepMachine(state);
        EXPECT_EQ(state.PC, step % 16);
        EXPECT_EQ(state.VS1Out, 0);
    }
    EXPECT_EQ(std::to_array(state.RON), (std::array<Byte, 16>{}));
    EXPECT_EQ(std::to_array(state.Stack), (std::array<Byte, 4>{}));
    EXPECT_EQ(state.RQ, 0);
    EXPECT_EQ(state.SP, 0);
}

// A loading code copies Flags bits 0-3 into StReg at the end of the step; a conditional code
// tests StReg as the steps before left it, never its own flags, and keeps it.
TEST(StepCycle, StatusRegisterLoad)
{
    TMachineState state{};
    InitMachine(state);
    state.Flags = UnusedFlagBits;
    state.ProgMem[0] = {7, 0, 0, 8, 7, 1, 2, 0};  // Y = 7 + 0 + 1 (G, P, OVR, F3), Jnxt
    state.ProgMem[1] = DefaultWordWithCA(12);     // Y = 0 (G, Z), Jz
    state.ProgMem[1].AR = 9;
    state.ProgMem[3] = DefaultWordWithCA(12);
    state.ProgMem[3].AR = 9;

    StepMachine(state);
    EXPECT_EQ(state.Flags, UnusedFlagBits | FlagG | FlagP | FlagOVR | FlagF3);
    EXPECT_EQ(state.StReg, FlagOVR | FlagF3);

    StepMachine(state);
    EXPECT_EQ(state.PC, 2);
    EXPECT_EQ(state.Flags, UnusedFlagBits | FlagG | FlagZ);
    EXPECT_EQ(state.StReg, FlagOVR | FlagF3);

    StepMachine(state);
    EXPECT_EQ(state.StReg, FlagZ);
    StepMachine(state);
    EXPECT_EQ(state.PC, 9);
}

// Words 0 to 3 count RON[1] down from 3 to 0 in a loop closed by Push and Jsnz.
TEST(StepCycle, CountdownLoop)
{
    TMachineState state{};
    InitMachine(state);
    state.ProgMem[0] = {3, 1, 0, 0, 7, 3, 2, 0};  // RON[1] := D + 0 + 0, Jnxt
    state.ProgMem[1] = DefaultWordWithCA(9);      // Push
    state.ProgMem[2] = {0, 1, 1, 1, 5, 3, 2, 0};  // RON[1] := RON[1] - D - 1 + 0, Jnxt
    state.ProgMem[3] = DefaultWordWithCA(8);      // Jsnz
    ResetRegisters(state);

    struct TTrace {
        Byte Word, Ron1, SP;
        bool Z;  // StReg bit 0
    };
    constexpr TTrace trace[] = {
        {0, 3, 0, false}, {1, 3, 1, true},  {2, 2, 1, false}, {3, 2, 1, false},
        {2, 1, 1, false}, {3, 1, 1, false}, {2, 0, 1, true},  {3, 0, 0, true},
    };
    for (const TTrace& t : trace) {
        ASSERT_EQ(state.PC, t.Word);
        StepMachine(state);
        EXPECT_EQ(state.RON[1], t.Ron1) << "word " << int(t.Word);
        EXPECT_EQ(state.SP, t.SP) << "word " << int(t.Word);
        EXPECT_EQ((state.StReg & FlagZ) != 0, t.Z) << "word " << int(t.Word);
    }
    EXPECT_EQ(state.PC, 4);
    EXPECT_EQ(state.Stack[0], 2);
}

namespace {

// The record between two guard areas, so that a write outside it shows.
struct TGuarded {
    std::array<Byte, 64> Before;
    TMachineState State;
    std::array<Byte, 64> After;
};
static_assert(sizeof(TGuarded) == 64 + sizeof(TMachineState) + 64);

constexpr Byte GuardByte = 0xA5;

// A byte of the record that can come from outside with any value, and the bits a step uses.
struct TOutsideField {
    const char* Name;
    std::size_t Offset;  // in the record; for a word field, in the word at PC
    bool InWord;
    Byte Width;
};

constexpr TOutsideField OutsideFields[] = {
    {"PC", offsetof(TMachineState, PC), false, 15},
    {"SP", offsetof(TMachineState, SP), false, 3},
    {"RQ", offsetof(TMachineState, RQ), false, 15},
    {"StReg", offsetof(TMachineState, StReg), false, 15},
    {"Flags", offsetof(TMachineState, Flags), false, 0x3F},
    {"Stack[0]", offsetof(TMachineState, Stack) + 0, false, 15},
    {"Stack[1]", offsetof(TMachineState, Stack) + 1, false, 15},
    {"Stack[2]", offsetof(TMachineState, Stack) + 2, false, 15},
    {"Stack[3]", offsetof(TMachineState, Stack) + 3, false, 15},
    {"D", offsetof(TMicroWord, D), true, 15},
    {"B", offsetof(TMicroWord, B), true, 15},
    {"A", offsetof(TMicroWord, A), true, 15},
    {"CO", offsetof(TMicroWord, CO), true, 15},
    {"M0", offsetof(TMicroWord, M0), true, 15},
    {"M1", offsetof(TMicroWord, M1), true, 15},
    {"CA", offsetof(TMicroWord, CA), true, 15},
    {"AR", offsetof(TMicroWord, AR), true, 15},
};

Byte* RecordData(TMachineState& state) { return reinterpret_cast<Byte*>(&state); }

const Byte* RecordData(const TMachineState& state) { return reinterpret_cast<const Byte*>(&state); }

// Records to start from: uniform fills and a few pseudo-random ones.
std::vector<TMachineState> Backgrounds()
{
    std::vector<TMachineState> records;
    for (Byte fill : {0x00, 0xFF, 0x0F, 0xF0, 0x5A}) {
        TMachineState state;
        std::memset(&state, fill, sizeof state);
        records.push_back(state);
    }
    std::uint32_t seed = 12345;
    for (int n = 0; n < 16; ++n) {
        TMachineState state;
        for (std::size_t i = 0; i < sizeof state; ++i) {
            seed = seed * 1103515245u + 12345u;
            RecordData(state)[i] = static_cast<Byte>(seed >> 16);
        }
        records.push_back(state);
    }
    return records;
}

}  // namespace

// Any byte value in a field steps as the value cut to the bits the step uses: nothing outside the
// record changes, every byte the step writes is within its width, and the result is the same as
// from the cut value.
TEST(StepCycle, OutOfRangeValuesStayInsideTheRecord)
{
    for (const TMachineState& background : Backgrounds()) {
        for (const TOutsideField& field : OutsideFields) {
            const std::size_t offset = field.Offset + (field.InWord ? 8 * (background.PC & 15) : 0);
            for (int value = 0; value < 256; ++value) {
                SCOPED_TRACE(testing::Message() << field.Name << " = " << value << ", PC " << int(background.PC));
                TGuarded guarded;
                guarded.Before.fill(GuardByte);
                guarded.After.fill(GuardByte);
                guarded.State = background;
                RecordData(guarded.State)[offset] = static_cast<Byte>(value);
                const TMachineState before = guarded.State;
                TMachineState cut = guarded.State;
                RecordData(cut)[offset] = static_cast<Byte>(value & field.Width);

                StepMachine(guarded.State);
                StepMachine(cut);

                const TMachineState& after = guarded.State;
                for (Byte b : guarded.Before)
                    ASSERT_EQ(b, GuardByte);
                for (Byte b : guarded.After)
                    ASSERT_EQ(b, GuardByte);
                ASSERT_LT(after.PC, 16);
                ASSERT_EQ(after.PC, after.VU1Out);
                ASSERT_LT(after.VS1Out, 16);
                ASSERT_EQ(after.Flags & UnusedFlagBits, before.Flags & UnusedFlagBits);
                for (std::size_t i = 0; i < sizeof(TMachineState); ++i) {
                    const Byte now = RecordData(after)[i];
                    if (i != offsetof(TMachineState, Flags) && now != RecordData(before)[i]) {
                        ASSERT_LE(now, i == offsetof(TMachineState, SP) ? 3 : 15) << "byte " << i;
                    }
                    const Byte mask = i == offset ? field.Width : 0xFF;
                    ASSERT_EQ(now & mask, RecordData(cut)[i] & mask) << "byte " << i;
                }
            }
        }
    }
}
