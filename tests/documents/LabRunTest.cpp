// A lab's cases run on a program: the start of each case, its run, and what each expected
// register held. The programs are attempts at the multiplication task RON3 := RON1 x RON2.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LabRun.h"
#include "RomFile.h"

namespace {

TMachineState Program(const std::string& name)
{
    TMachineState state{};
    LoadProgramFile(state, std::string(VENTRIK_GOLDEN_DIR) + "/grade/" + name);
    return state;
}

const TLab Lab = ParseLab(
    "title Multiplication\n"
    "case 3 x 2\n"
    "  set RON1=0011 RON2=0010\n"
    "  until-halt\n"
    "  expect RON3=0110 RON2=0000 Z=1 PC=0110\n"
    "  points 2\n"
    "case 3 x 2 cut short\n"
    "  set RON1=0011 RON2=0010\n"
    "  steps 1\n"
    "  expect RON3=0110\n"
    "  hidden\n"
    "case nothing run\n"
    "  steps 0\n"
    "  expect RON1=0000 PC=0000 SP=00\n");

// A case's result in short: the run, and the value each expected register held.
struct TExpected {
    std::string Name;
    bool Hidden;
    unsigned Points;
    std::uint64_t Steps;
    bool Halted;
    std::vector<int> Held;
    bool Passed;
};

void ExpectResults(const std::vector<TCaseResult>& results, const std::vector<TExpected>& expected)
{
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        const TCaseResult& result = results[i];
        const TExpected& want = expected[i];
        SCOPED_TRACE(want.Name);
        EXPECT_EQ(result.Name, want.Name);
        EXPECT_EQ(result.Hidden, want.Hidden);
        EXPECT_EQ(result.Points, want.Points);
        EXPECT_EQ(result.Run.Steps, want.Steps);
        EXPECT_EQ(result.Run.Halted, want.Halted);
        ASSERT_EQ(result.Checks.size(), want.Held.size());
        for (std::size_t c = 0; c < want.Held.size(); ++c) {
            EXPECT_EQ(result.Checks[c].Register, Lab.Cases[i].Expects[c].Register);
            EXPECT_EQ(result.Checks[c].Expected, Lab.Cases[i].Expects[c].Value);
            EXPECT_EQ(result.Checks[c].Held, want.Held[c]) << c;
        }
        EXPECT_EQ(result.Passed(), want.Passed);
        EXPECT_EQ(result.Score(), want.Passed ? want.Points : 0);
    }
}

}  // namespace

TEST(LabRun, EachCaseStartsFromAClearedMachineHoldingTheProgram)
{
    // Registers left over in the program's record change nothing: each case starts cleared.
    TMachineState program = Program("correct.rom");
    std::memset(reinterpret_cast<Byte*>(&program) + offsetof(TMachineState, Stack), 0xA5,
                sizeof program - offsetof(TMachineState, Stack));
    const std::vector<TCaseResult> results = RunLab(Lab, program);
    ExpectResults(results, {
                               {"3 x 2", false, 2, 11, true, {0b0110, 0b0000, 1, 0b0110}, true},
                               {"3 x 2 cut short", true, 1, 1, false, {0b0000}, false},
                               {"nothing run", false, 1, 0, false, {0, 0, 0}, true},
                           });
    EXPECT_EQ(LabScore(results), 3u);
}

TEST(LabRun, AFailedCaseHoldsWhatEachExpectedRegisterHeld)
{
    // The wrong attempt leaves its carry-in set: 3 + 3 + 1 + 1 = 8 in RON3.
    const std::vector<TCaseResult> results = RunLab(Lab, Program("wrong.rom"));
    ExpectResults(results, {
                               {"3 x 2", false, 2, 11, true, {0b1000, 0b0000, 1, 0b0110}, false},
                               {"3 x 2 cut short", true, 1, 1, false, {0b0000}, false},
                               {"nothing run", false, 1, 0, false, {0, 0, 0}, true},
                           });
    EXPECT_EQ(LabScore(results), 1u);
}
