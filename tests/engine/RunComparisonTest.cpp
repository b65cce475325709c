// Two runs compared step by step: the fields two records differ in, and the first step after which
// a reference program and a candidate part, held to running each program on its own.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RandomRecords.h"
#include "RunComparison.h"
#include "TestBytes.h"

namespace {

// The default word with another sequencer code and jump address: Y = 0 AND 0, nothing written.
TMicroWord Sequencer(Byte CA, Byte AR)
{
    TMachineState state{};
    InitMachine(state);
    state.ProgMem[0].CA = CA;
    state.ProgMem[0].AR = AR;
    return state.ProgMem[0];
}

// The same word writing its result, 0000, into RON0.
TMicroWord ClearingRON0(Byte CA, Byte AR)
{
    TMicroWord word = Sequencer(CA, AR);
    word.M1 = 3;  // RON(B) = F, B = 0
    return word;
}

constexpr Byte Jmp = 1;
constexpr Byte Jnxt = 2;
constexpr Byte Jz = 12;

TMachineState Cleared()
{
    TMachineState state{};
    InitMachine(state);
    return state;
}

// "NAME=ref/cand" for every field listed.
std::string Listed(const TFieldDifferences& differences)
{
    std::string text;
    for (const TFieldDifference& field : Fields(differences))
        text += std::string(field.Register->Name) + "=" + RegisterText(*field.Register, field.Reference) + "/"
                + RegisterText(*field.Register, field.Candidate) + " ";
    return text;
}

// The part of the record a step may write, compared byte for byte: for records within their
// widths, the registers and flags as the bench shows them.
bool RegistersAlike(const TMachineState& x, const TMachineState& y)
{
    constexpr std::size_t from = offsetof(TMachineState, Stack);
    return std::memcmp(reinterpret_cast<const Byte*>(&x) + from, reinterpret_cast<const Byte*>(&y) + from,
                       sizeof x - from)
           == 0;
}

}  // namespace

// Registers by their names and values cut to width, flags one by one; program memory, bits
// beyond a register's width and Flags bits 6 and 7 are not fields.
TEST(RunComparison, DifferingFieldsNamesEachRegisterAndFlagWithBothValues)
{
    TMachineState reference = Cleared();
    TMachineState candidate = reference;
    candidate.ProgMem[4].D = 9;
    candidate.RON[3] = 0b1010;
    reference.RON[3] = 0b0011;
    reference.RON[5] = 0x35;  // 0101 in both
    candidate.RON[5] = 0x05;
    candidate.Stack[2] = 0b0110;
    candidate.SP = 3;
    candidate.Flags = FlagC4 | UnusedFlagBits;
    reference.Flags = FlagZ;
    candidate.StReg = 0b0001;

    EXPECT_EQ(Listed(DifferingFields(reference, candidate)),
              "RON3=0011/1010 Stack2=0000/0110 SP=0000/0011 StReg=0000/0001 Z=1/0 C4=0/1 ");
    EXPECT_EQ(DifferingFields(candidate, candidate).Count, 0u);
}

// On records within their widths, the fields listed are exactly the bytes and bits that differ:
// writing each listed candidate value into the reference gives the candidate.
TEST(RunComparison, DifferingFieldsTurnOneRecordIntoTheOther)
{
    RandomRecords records;
    for (int pair = 0; pair < 2000; ++pair) {
        TMachineState reference = records.NextInRange();
        TMachineState candidate = reference;
        // A few fields changed, so that the two records are often alike but for one or two.
        for (int n = records.NextByte() % 4; n > 0; --n) {
            const TMachineRegister& reg = MachineRegisters[records.NextByte() % RegisterCount];
            SetRegister(candidate, reg, records.NextByte() & ((1 << reg.Width) - 1));
        }
        const TFieldDifferences differences = DifferingFields(reference, candidate);
        for (const TFieldDifference& field : Fields(differences)) {
            EXPECT_NE(field.Reference, field.Candidate) << field.Register->Name;
            EXPECT_EQ(field.Reference, RegisterValue(reference, *field.Register)) << field.Register->Name;
            SetRegister(reference, *field.Register, field.Candidate);
        }
        ASSERT_TRUE(RegistersAlike(reference, candidate)) << "pair " << pair << ": " << Listed(differences);
    }
}

struct TComparisonCase {
    const char* Name;
    std::vector<std::pair<int, TMicroWord>> ReferenceWords;  // words written over the default program
    std::vector<std::pair<int, TMicroWord>> CandidateWords;
    TRunLimit Limit;
    std::uint64_t Steps;  // the steps run
    bool Halted;          // both had halted at the last step
    std::uint64_t Step;   // the step the runs part at; 0 when they stay alike
    std::string Fields;   // as Listed gives them, after that step
};

// The default program runs word after word and never halts; a word that jumps to itself halts it.
const TComparisonCase ComparisonCases[] = {
    {"same program", {{3, Sequencer(Jmp, 9)}}, {{3, Sequencer(Jmp, 9)}}, {40, false}, 40, false, 0, ""},
    {"words that differ in a field the step does not use",
     {},
     {{2, Sequencer(Jnxt, 7)}},  // Jnxt ignores AR
     {40, false},
     40,
     false,
     0,
     ""},
    {"part at the first step",
     {},
     {{0, Sequencer(Jmp, 5)}},
     {40, false},
     1,
     false,
     1,
     "PC=0001/0101 VU1Out=0001/0101 "},
    {"part late", {}, {{9, Sequencer(Jmp, 2)}}, {40, false}, 10, false, 10, "PC=1010/0010 VU1Out=1010/0010 "},
    {"part after the last step", {}, {{9, Sequencer(Jmp, 2)}}, {9, false}, 9, false, 0, ""},
    {"until halt: both halt alike", {{2, Sequencer(Jmp, 2)}}, {{2, Sequencer(Jz, 2)}}, {40, true}, 3, true, 0, ""},
    {"steps: runs that halt alike run to the limit",
     {{2, Sequencer(Jmp, 2)}},
     {{2, Sequencer(Jz, 2)}},
     {10, false},
     10,
     true,
     0,
     ""},
    {"until halt: the reference halts first",
     {{2, Sequencer(Jmp, 2)}},
     {{5, Sequencer(Jmp, 5)}},
     {40, true},
     3,
     false,
     3,
     "PC=0010/0011 VU1Out=0010/0011 "},
    {"until halt: the candidate halts first",
     {{5, Sequencer(Jmp, 5)}},
     {{2, Sequencer(Jmp, 2)}},
     {40, true},
     3,
     false,
     3,
     "PC=0011/0010 VU1Out=0011/0010 "},
    {"until halt: a step that only clears bits beyond a width parts nothing and halts neither",
     {{2, ClearingRON0(Jmp, 2)}},
     {{2, Sequencer(Jmp, 2)}},
     {40, true},
     4,
     true,
     0,
     ""},
    {"until halt: the limit stops runs that never halt", {}, {}, {40, true}, 40, false, 0, ""},
};

TEST(RunComparison, HandPairs)
{
    for (const TComparisonCase& c : ComparisonCases) {
        SCOPED_TRACE(c.Name);
        TMachineState reference = Cleared();
        reference.RON[1] = 0b0110;
        reference.RON[0] = 0x30;  // 0000, with bits beyond its width that no step reads
        TMachineState candidate = reference;
        for (const auto& [address, word] : c.ReferenceWords)
            reference.ProgMem[address] = word;
        for (const auto& [address, word] : c.CandidateWords)
            candidate.ProgMem[address] = word;

        const TRunComparison comparison = CompareRuns(reference, candidate, c.Limit);

        EXPECT_EQ(comparison.Steps, c.Steps);
        EXPECT_EQ(comparison.Halted, c.Halted);
        ASSERT_EQ(comparison.Difference.has_value(), c.Step != 0);
        if (!comparison.Difference)
            continue;
        const TRunDifference& d = *comparison.Difference;
        EXPECT_EQ(d.Step, c.Step);
        EXPECT_EQ(Listed(DifferingFields(d.ReferenceAfter, d.CandidateAfter)), c.Fields);
        EXPECT_EQ(DifferingFields(d.ReferenceBefore, d.CandidateBefore).Count, 0u);
        EXPECT_EQ(ProgramBytes(d.ReferenceBefore), ProgramBytes(reference));
        EXPECT_EQ(ProgramBytes(d.CandidateAfter), ProgramBytes(candidate));
    }
}

namespace {

// Each program run on its own: the record after every step.
std::vector<TMachineState> RunAlone(TMachineState state, TRunLimit limit)
{
    std::vector<TMachineState> after;
    RunSteps(state, limit,
             [&](std::uint64_t, const TMachineState&, const TMachineState& record) { after.push_back(record); });
    return after;
}

// The record after a step of a run (0: the start); a halted machine stays as it was.
TMachineState At(const std::vector<TMachineState>& run, const TMachineState& start, std::size_t step)
{
    if (step == 0 || run.empty())
        return start;
    return run[std::min(step, run.size()) - 1];
}

// A halting word at a random address of both programs, so that runs until halt often end early.
void PlantHalt(RandomRecords& records, TMachineState& reference, TMachineState& candidate)
{
    const Byte address = records.NextByte() & 15;
    reference.ProgMem[address] = candidate.ProgMem[address] = Sequencer(Jmp, address);
}

}  // namespace

// Random programs within their widths, the candidate the reference with a few words changed: the
// comparison finds the step that running each program on its own finds, with the records around it.
TEST(RunComparison, RandomPairsAgreeWithEachProgramRunAlone)
{
    RandomRecords records;
    int parted = 0;
    int partedLate = 0;
    int halted = 0;
    for (int pair = 0; pair < 4000; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        TMachineState reference = records.NextInRange();
        TMachineState candidate = reference;
        for (int n = records.NextByte() % 3; n > 0; --n) {
            const TMachineState words = records.NextInRange();
            candidate.ProgMem[records.NextByte() & 15] = words.ProgMem[0];
        }
        if (records.NextByte() & 1)
            PlantHalt(records, reference, candidate);
        const TRunLimit limit{records.NextByte() % 48u, (records.NextByte() & 1) != 0};

        const std::vector<TMachineState> ours = RunAlone(reference, limit);
        const std::vector<TMachineState> theirs = RunAlone(candidate, limit);
        const std::size_t longer = std::max(ours.size(), theirs.size());
        std::size_t expected = 0;
        for (std::size_t step = 1; step <= longer && expected == 0; ++step)
            if (!RegistersAlike(At(ours, reference, step), At(theirs, candidate, step)))
                expected = step;

        const TRunComparison comparison = CompareRuns(reference, candidate, limit);

        const auto same
            = [](const TMachineState& x, const TMachineState& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
        ASSERT_EQ(comparison.Difference.has_value(), expected != 0);
        if (!comparison.Difference) {
            EXPECT_EQ(comparison.Steps, longer);
            const bool bothStill = longer > 0 && same(At(ours, reference, longer), At(ours, reference, longer - 1))
                                   && same(At(theirs, candidate, longer), At(theirs, candidate, longer - 1));
            EXPECT_EQ(comparison.Halted, bothStill);
            halted += bothStill;
            continue;
        }
        ++parted;
        partedLate += expected > 4;
        const TRunDifference& d = *comparison.Difference;
        EXPECT_EQ(d.Step, expected);
        EXPECT_EQ(comparison.Steps, expected);
        EXPECT_TRUE(same(d.ReferenceBefore, At(ours, reference, expected - 1)));
        EXPECT_TRUE(same(d.CandidateBefore, At(theirs, candidate, expected - 1)));
        EXPECT_TRUE(same(d.ReferenceAfter, At(ours, reference, expected)));
        EXPECT_TRUE(same(d.CandidateAfter, At(theirs, candidate, expected)));
    }
    // The pairs reach every end: runs that part at once and late, runs that halt alike.
    EXPECT_GT(parted, 500) << parted;
    EXPECT_GT(partedLate, 200) << partedLate;
    EXPECT_GT(halted, 100) << halted;
}
