// Comparing a run with a reference program's: the step where they part, held to running both
// programs step by step; the run that stays alike; the start both share; the arguments that make
// no sense with it; unreadable files.

#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MachineRegisters.h"
#include "RomFile.h"
#include "TraceRun.h"

namespace {

const std::string CompareUsage
    = " (usage: ventrik-trace --compare REF.rom FILE.rom [--state HEX] [--set NAME=BITS ...] "
      "[--steps N] [--until-halt] [--lang ru|en])\n";

// The multiplication task of the graded programs: RON3 := RON1 x RON2, then halt.
const std::vector<std::string> Multiply = {"--set", "RON1=0011", "--set", "RON2=0010", "--until-halt"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(TraceCompare, OutcomesAndTheirExitStatus)
{
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        int Status;
        std::string Out;  // the output, or its first line when the runs part
    } cases[] = {
        // RON9, which the program never touches, shows that both runs start from the --set values.
        {"a program against itself",
         Join({"--compare", "grade/correct.rom", "grade/correct.rom", "--set", "RON9=1111"}, Multiply), 0,
         "grade/correct.rom: same as grade/correct.rom  11 steps  halted\n"},
        {"the limit comes before the step where they part",
         Join({"--compare", "grade/correct.rom", "grade/wrong.rom", "--steps", "3"}, {"--set", "RON1=0011"}), 0,
         "grade/wrong.rom: same as grade/correct.rom  3 steps  not halted\n"},
        {"one halts, the other runs on", Join({"grade/endless.rom", "--compare", "grade/correct.rom"}, Multiply), 1,
         "grade/endless.rom: parts from grade/correct.rom at step 10\n"},
        {"each from the same --state record, with its own program",
         {"--compare", "stack.rom", "--state", StackRecord, "stack.rom", "--steps", "10"},
         0,
         "stack.rom: same as stack.rom  10 steps  not halted\n"},
        {"the same for zero steps",
         {"--compare", "countdown.rom", "call.rom", "--steps", "0"},
         0,
         "call.rom: same as countdown.rom  0 steps  not halted\n"},
    };
    const TTraceFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = folder.Run(c.Args);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(c.Status == 0 ? run.Out : run.Out.substr(0, run.Out.find('\n') + 1), c.Out);
    }
}

// Either file unreadable: its name and the I/O message on stderr, nothing on stdout, status 2.
TEST(TraceCompare, UnreadableFileEndsTheRunWithItsMessage)
{
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"--compare", "missing.rom", "grade/correct.rom"}, "ventrik-trace: missing.rom: File not found\n"},
        {{"--compare", "grade/correct.rom", "grade/short.rom"},
         "ventrik-trace: grade/short.rom: Read beyond end of file\n"},
        {{"--compare", "grade/short.rom", "missing.rom"}, "ventrik-trace: grade/short.rom: Read beyond end of file\n"},
    };
    const TTraceFolder folder;
    for (const auto& c : cases) {
        const TRun run = folder.Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Err;
        EXPECT_EQ(run.Out, "") << c.Err;
        EXPECT_EQ(run.Err, c.Err);
    }
}

TEST(TraceCompare, ArgumentsThatMakeNoSenseWithItAreUsageErrors)
{
    const std::string takesNo
        = "--compare takes no --expect, --csv, --dump, --format, --explain, --lab or --case: "
          "it prints the step where the runs part, told in words";
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"--compare"}, "--compare needs a value"},
        {{"--compare", "", "call.rom"}, "empty file name"},
        {{"--compare", "countdown.rom"}, "--compare needs one file besides the reference"},
        {{"--compare", "countdown.rom", "call.rom", "stack.rom"}, "--compare needs one file besides the reference"},
        {{"--compare", "countdown.rom", "--compare", "call.rom"}, "--compare given twice"},
        {{"--compare", "countdown.rom", "call.rom", "--expect", "PC=0"}, takesNo},
        {{"--compare", "countdown.rom", "call.rom", "--csv"}, takesNo},
        {{"--compare", "countdown.rom", "call.rom", "--dump"}, takesNo},
        {{"--compare", "countdown.rom", "call.rom", "--format", "text"}, takesNo},
        {{"--compare", "countdown.rom", "call.rom", "--explain"}, takesNo},
        {{"--compare", "countdown.rom", "call.rom", "--lab", "grade/multiply.lab"}, takesNo},
        {{"--compare", "countdown.rom", "call.rom", "--case", "3 x 2"}, takesNo},
    };
    const TTraceFolder folder;
    for (const auto& c : cases) {
        const TRun run = folder.Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Out, "") << c.Message;
        EXPECT_EQ(run.Err, "ventrik-trace: " + c.Message + CompareUsage);
    }
}

namespace {

void WriteProgram(const std::string& path, const TMachineState& state)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(state.ProgMem), sizeof state.ProgMem);
}

// The lines of a text.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "NAME REF FILE" for a register whose values differ, blanks between, as a table row reads.
std::string Row(const TMachineRegister& reg, const TMachineState& reference, const TMachineState& candidate)
{
    return std::string(reg.Name) + " " + RegisterText(reg, RegisterValue(reference, reg)) + " "
           + RegisterText(reg, RegisterValue(candidate, reg));
}

std::string Squeezed(const std::string& line)
{
    std::istringstream words(line);
    std::string squeezed;
    for (std::string word; words >> word;)
        squeezed += (squeezed.empty() ? "" : " ") + word;
    return squeezed;
}

}  // namespace

// Random programs of whole bytes, the candidate the reference with a word or two changed: the
// runner names the step, and every register and flag that differs after it, that stepping both
// programs here finds.
TEST(TraceCompare, RandomPairsPartWhereSteppingBothParts)
{
    constexpr int Steps = 40;
    const TTraceFolder folder;
    std::mt19937 random(20261213);
    const auto byte = [&] { return static_cast<Byte>(random()); };
    int parted = 0;
    int alike = 0;
    for (int pair = 0; pair < 40; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        TMachineState reference{};
        InitMachine(reference);
        for (Byte& b : std::span(reinterpret_cast<Byte*>(reference.ProgMem), sizeof reference.ProgMem))
            b = byte();
        TMachineState candidate = reference;
        for (int n = 1 + byte() % 2; n > 0; --n)
            for (Byte& b : std::span(reinterpret_cast<Byte*>(&candidate.ProgMem[byte() & 15]), sizeof(TMicroWord)))
                b = byte();
        WriteProgram(folder.Path("ref.rom"), reference);
        WriteProgram(folder.Path("file.rom"), candidate);

        int step = 1;
        for (; step <= Steps; ++step) {
            StepMachine(reference);
            StepMachine(candidate);
            if (std::memcmp(reference.Stack, candidate.Stack, sizeof reference - offsetof(TMachineState, Stack)) != 0)
                break;
        }
        const TRun run = folder.Run({"--compare", "ref.rom", "file.rom", "--steps", std::to_string(Steps)});
        EXPECT_EQ(run.Err, "");
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_FALSE(lines.empty());
        if (step > Steps) {
            EXPECT_EQ(run.Status, 0);
            EXPECT_TRUE(lines[0].starts_with("file.rom: same as ref.rom  40 steps  ")) << lines[0];
            ++alike;
            continue;
        }
        ++parted;
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(lines[0], "file.rom: parts from ref.rom at step " + std::to_string(step));
        std::vector<std::string> rows;
        for (const TMachineRegister& reg : MachineRegisters)
            if (RegisterValue(reference, reg) != RegisterValue(candidate, reg))
                rows.push_back(Row(reg, reference, candidate));
        ASSERT_EQ(lines.size(), rows.size() + 4) << run.Out;
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(Squeezed(lines[2 + r]), rows[r]);
    }
    // The pairs reach both ends.
    EXPECT_GE(parted, 8) << parted;
    EXPECT_GE(alike, 8) << alike;
}
