#include <array>

#include <gtest/gtest.h>

#include "Unit11.h"

namespace {

using TStack = std::array<Byte, 4>;

struct TSeqCase {
    const char* Name;
    Byte CA, AR, PC, StReg, SP;
    TStack Stack;
    Byte Next;
    Byte SPAfter;
    TStack StackAfter;
    bool LoadStReg;
};

constexpr TStack Empty = {0, 0, 0, 0};
constexpr TStack Four = {11, 12, 13, 14};

constexpr TSeqCase SeqCases[] = {
    {"Jnz taken after reset", 0, 9, 3, 0x0, 0, Empty, 9, 0, Empty, false},
    {"Jnz ignores StReg bits 4-7", 0, 9, 3, 0xF0, 0, Empty, 9, 0, Empty, false},
    {"Jnz with Z", 0, 9, 3, 0x1, 0, Empty, 4, 0, Empty, false},
    {"Jmp", 1, 9, 3, 0x0, 0, Empty, 9, 0, Empty, true},
    {"Jnxt", 2, 9, 3, 0x0, 0, Empty, 4, 0, Empty, true},
    {"Jnxt at word 15", 2, 9, 15, 0x0, 0, Empty, 0, 0, Empty, true},
    {"Jadr ignores AR", 3, 9, 3, 0x0, 0, Empty, 0, 0, Empty, true},
    {"Clnz taken after reset", 4, 9, 3, 0x0, 0, Empty, 9, 1, {4, 0, 0, 0}, false},
    {"Clnz with Z", 4, 9, 3, 0x1, 0, Empty, 4, 0, Empty, false},
    {"Call at word 15 pushes 0", 5, 9, 15, 0x0, 1, Four, 9, 2, {11, 0, 13, 14}, true},
    {"Ret with SP 0 pops slot 3", 6, 9, 3, 0x0, 0, Four, 14, 3, Four, true},
    {"Ret", 6, 9, 3, 0x0, 2, Four, 12, 1, Four, true},
    {"Jsp keeps the top", 7, 9, 3, 0x0, 2, Four, 12, 2, Four, true},
    {"Jsnz taken after reset", 8, 9, 3, 0x0, 2, Four, 12, 2, Four, false},
    {"Jsnz with Z drops", 8, 9, 3, 0x1, 2, Four, 4, 1, Four, false},
    {"Push", 9, 9, 5, 0x0, 2, Four, 6, 3, {11, 12, 6, 14}, true},
    {"Pop", 10, 9, 3, 0x0, 2, Four, 4, 1, Four, true},
    {"Jsnc4 looks only at C4", 11, 9, 3, 0x7, 2, Four, 12, 2, Four, false},
    {"Jsnc4 with C4 drops", 11, 9, 3, 0x8, 2, Four, 4, 1, Four, false},
    {"Jz not taken after reset", 12, 9, 3, 0x0, 0, Empty, 4, 0, Empty, false},
    {"Jz with Z", 12, 9, 3, 0x1, 0, Empty, 9, 0, Empty, false},
    {"Jz looks only at Z", 12, 9, 3, 0xFE, 0, Empty, 4, 0, Empty, false},
    {"Jf3 not taken after reset", 13, 9, 3, 0x0, 0, Empty, 4, 0, Empty, false},
    {"Jf3 with F3", 13, 9, 3, 0x2, 0, Empty, 9, 0, Empty, false},
    {"Jovr not taken after reset", 14, 9, 3, 0x0, 0, Empty, 4, 0, Empty, false},
    {"Jovr with OVR", 14, 9, 3, 0x4, 0, Empty, 9, 0, Empty, false},
    {"Jc4 not taken after reset", 15, 9, 3, 0x0, 0, Empty, 4, 0, Empty, false},
    {"Jc4 with C4", 15, 9, 3, 0x8, 0, Empty, 9, 0, Empty, false},
};

}  // namespace

TEST(Sequencer, Codes)
{
    for (const TSeqCase& c : SeqCases) {
        SCOPED_TRACE(c.Name);
        TMachineState state{};
        InitMachine(state);
        state.PC = c.PC;
        state.ProgMem[c.PC].CA = c.CA;
        state.ProgMem[c.PC].AR = c.AR;
        state.StReg = c.StReg;
        state.SP = c.SP;
        std::copy(c.Stack.begin(), c.Stack.end(), state.Stack);

        EXPECT_EQ(NextAddress(state), c.LoadStReg);
        EXPECT_EQ(state.VU1Out, c.Next);
        EXPECT_EQ(state.PC, c.PC);
        EXPECT_EQ(state.SP, c.SPAfter);
        EXPECT_EQ(TStack(std::to_array(state.Stack)), c.StackAfter);
    }
}

TEST(Sequencer, FifthCallOverwritesTheFirst)
{
    TMachineState state{};
    InitMachine(state);
    for (int i = 0; i < 5; ++i) {
        state.ProgMem[i].CA = 5;
        state.ProgMem[i].AR = static_cast<Byte>(i + 1);
    }
    for (int i = 0; i < 5; ++i)
        StepMachine(state);
    EXPECT_EQ(state.SP, 1);
    EXPECT_EQ(TStack(std::to_array(state.Stack)), (TStack{5, 2, 3, 4}));
    EXPECT_EQ(state.PC, 5);
}
