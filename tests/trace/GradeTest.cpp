// Registers set before the run and expected after it, and the grading of several files: its
// lines, its exit status, and each file's run from the same start.

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "HexRecord.h"
#include "TraceRun.h"

namespace {

// A whole record as --state takes it: every byte zero but the (offset, value) pairs given.
std::string RecordHex(const std::vector<std::pair<std::size_t, unsigned>>& bytes)
{
    std::string hex(HexRecordLength, '0');
    for (const auto& [offset, value] : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", value);
        hex.replace(2 * offset, 2, digits);
    }
    return hex;
}

// RON1 = 3 and RON2 = 2, the operands of the multiplication task.
const std::vector<std::string> Operands = {"--set", "RON1=0011", "--set", "RON2=0010"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TGradeCase {
    std::vector<std::string> Args;
    int Status;
    std::string Out;
};

void ExpectGrades(const std::vector<TGradeCase>& cases)
{
    const TTraceFolder folder;
    for (const auto& c : cases) {
        const TRun run = folder.Run(c.Args);
        EXPECT_EQ(run.Status, c.Status) << testing::PrintToString(c.Args);
        EXPECT_EQ(run.Err, "") << testing::PrintToString(c.Args);
        EXPECT_EQ(run.Out, c.Out) << testing::PrintToString(c.Args);
    }
}

}  // namespace

TEST(TraceGrading, SetWritesTheNamedRegisterAfterTheFileIsLoaded)
{
    const TTraceFolder folder;
    const std::string loaded = folder.Run({"countdown.rom", "--steps", "0", "--dump"}).Out;
    const struct {
        std::string Set;
        std::size_t Offset;  // of the byte in the record
        const char* Byte;    // its two hex digits after the set
    } cases[] = {
        {"RON0=1111", 132, "0f"},   {"RON15=1010", 147, "0a"}, {"Stack0=1", 128, "01"}, {"Stack3=1000", 131, "08"},
        {"RQ=0110", 150, "06"},     {"PC=1111", 149, "0f"},    {"SP=11", 148, "03"},    {"VU1Out=0001", 153, "01"},
        {"VS1Out=0101", 152, "05"}, {"StReg=1001", 154, "09"}, {"Z=1", 151, "01"},      {"F3=1", 151, "02"},
        {"OVR=1", 151, "04"},       {"C4=0001", 151, "08"},    {"P=1", 151, "10"},      {"G=1", 151, "20"},
    };
    for (const auto& c : cases) {
        std::string expected = loaded;
        expected.replace(2 * c.Offset, 2, c.Byte);
        EXPECT_EQ(folder.Run({"countdown.rom", "--set", c.Set, "--steps", "0", "--dump"}).Out, expected) << c.Set;
    }
}

TEST(TraceGrading, SetChangesOnlyItsOwnBitsOfTheStateRecord)
{
    const TTraceFolder folder;
    // Every bit of Flags set, RON1 = 5 and RON2 = 0xF7 (bits above the register's width).
    const std::string state = RecordHex({{151, 0xff}, {133, 0x05}, {134, 0xf7}});
    const struct {
        std::vector<std::string> Sets;
        std::string Dump;
    } cases[] = {
        {{"Z=0"}, RecordHex({{151, 0xfe}, {133, 0x05}, {134, 0xf7}})},
        {{"G=0", "P=0", "F3=0"}, RecordHex({{151, 0xcd}, {133, 0x05}, {134, 0xf7}})},
        {{"RON2=0001"}, RecordHex({{151, 0xff}, {133, 0x05}, {134, 0x01}})},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--state", state, "--steps", "0", "--dump"};
        for (const auto& set : c.Sets)
            args.insert(args.end(), {"--set", set});
        EXPECT_EQ(folder.Run(args).Out, c.Dump + "\n") << testing::PrintToString(c.Sets);
    }
    // A file with the record supplies only the program memory; the set comes after both.
    const std::string withFile
        = folder.Run({"--state", state, "countdown.rom", "--set", "RQ=1", "--steps", "0", "--dump"}).Out;
    const std::string program = folder.Run({"countdown.rom", "--steps", "0", "--dump"}).Out.substr(0, 256);
    EXPECT_EQ(withFile, program + RecordHex({{151, 0xff}, {133, 0x05}, {134, 0xf7}, {150, 0x01}}).substr(256) + "\n");
}

TEST(TraceGrading, ExpectReadsTheNamedRegisterAsTheWindowShowsIt)
{
    // Flags: Z, OVR and P set, and bits 6 and 7 that no flag shows; RON0 holds 0x13, shown as 0011.
    const std::string state = RecordHex({{128, 1},
                                         {131, 2},
                                         {132, 0x13},
                                         {147, 4},
                                         {148, 3},
                                         {149, 5},
                                         {150, 6},
                                         {151, 0xd5},
                                         {152, 7},
                                         {153, 8},
                                         {154, 9}});
    const std::vector<std::string> start = {"--state", state, "countdown.rom", "--steps", "0"};
    const std::string everyRight[]
        = {"Stack0=1",    "Stack3=10",  "RON0=0011", "RON15=100", "SP=11", "PC=101", "RQ=0110", "VS1Out=111",
           "VU1Out=1000", "StReg=1001", "Z=1",       "F3=0",      "OVR=1", "C4=0",   "P=1",     "G=0"};
    std::vector<std::string> all = start;
    for (const auto& expect : everyRight)
        all.insert(all.end(), {"--expect", expect});

    const struct {
        std::string Expect;
        std::string Failure;
    } wrong[] = {
        {"Stack0=0", "Stack0=0001 (expected 0000)"},
        {"Stack3=0", "Stack3=0010 (expected 0000)"},
        {"RON0=0", "RON0=0011 (expected 0000)"},
        {"RON15=0", "RON15=0100 (expected 0000)"},
        {"SP=0", "SP=0011 (expected 0000)"},
        {"PC=0", "PC=0101 (expected 0000)"},
        {"RQ=0", "RQ=0110 (expected 0000)"},
        {"VS1Out=0", "VS1Out=0111 (expected 0000)"},
        {"VU1Out=0", "VU1Out=1000 (expected 0000)"},
        {"StReg=0", "StReg=1001 (expected 0000)"},
        {"Z=0", "Z=1 (expected 0)"},
        {"F3=1", "F3=0 (expected 1)"},
        {"OVR=0", "OVR=1 (expected 0)"},
        {"C4=1", "C4=0 (expected 1)"},
        {"P=0", "P=1 (expected 0)"},
        {"G=1", "G=0 (expected 1)"},
    };
    std::vector<TGradeCase> cases = {{all, 0, "countdown.rom: pass  0 steps  not halted\n"}};
    for (const auto& w : wrong)
        cases.push_back(
            {Join(start, {"--expect", w.Expect}), 1, "countdown.rom: FAIL  " + w.Failure + "  0 steps  not halted\n"});
    ExpectGrades(cases);
}

TEST(TraceGrading, EachFileRunsFromTheSameStartAndTheWorstResultIsTheStatus)
{
    const std::vector<std::string> task = Join(Operands, {"--until-halt", "--expect", "RON3=0110"});
    const std::string correct = "grade/correct.rom: pass  11 steps  halted\n";
    const std::string wrong = "grade/wrong.rom: FAIL  RON3=1000 (expected 0110)  11 steps  halted\n";
    ExpectGrades({
        {Join({"grade/correct.rom", "grade/correct.rom"}, task), 0, correct + correct},
        {Join({"grade/wrong.rom", "grade/correct.rom"}, task), 1, wrong + correct},
        {Join({"grade/correct.rom", "missing.rom"}, task), 2, correct + "missing.rom: File not found\n"},
        // The operands from a state record instead of --set, for every file alike.
        {{"--state", RecordHex({{133, 3}, {134, 2}}), "grade/wrong.rom", "grade/correct.rom", "--until-halt",
          "--expect", "RON3=0110"},
         1,
         wrong + correct},
        // Several files without expectations all pass.
        {Join({"grade/wrong.rom", "grade/correct.rom"}, Join(Operands, {"--until-halt"})), 0,
         "grade/wrong.rom: pass  11 steps  halted\n" + correct},
        {Join({"grade/correct.rom", "--csv"}, task), 0,
         "file,result,steps,halted,error,RON3\ngrade/correct.rom,pass,11,yes,,0110\n"},
        // A name with a comma and quotation marks is one CSV field.
        {Join({"no,\"such\".rom", "--csv"}, task), 2,
         "file,result,steps,halted,error,RON3\n\"no,\"\"such\"\".rom\",error,,,File not found,\n"},
    });
}

// Names are written so that a terminal shows them and a spreadsheet takes them as text: a C1
// control (CSI, which terminals read as an escape) and the right-to-left override as their
// codes, a cell that would start a formula after an apostrophe, a cell with a separator of
// either kind in quotation marks.
TEST(TraceGrading, NamesAreWrittenSafely)
{
    const std::vector<std::string> task = Join(Operands, {"--until-halt", "--expect", "RON3=0110"});
    const std::string header = "file,result,steps,halted,error,RON3\n";
    ExpectGrades({
        {Join({"a\xc2\x9b"
               "2J.rom",
               "b\xe2\x80\xaemor.exe"},
              task),
         2, "a\\u{9b}2J.rom: File not found\nb\\u{202e}mor.exe: File not found\n"},
        {Join({"a\xc2\x9b"
               "2J.rom",
               "--csv"},
              task),
         2, header + "a\\u{9b}2J.rom,error,,,File not found,\n"},
        {Join({"=HYPERLINK(1).rom", "+1.rom", "-1.rom", "@SUM(1).rom", "--csv"}, task), 2,
         header
             + "'=HYPERLINK(1).rom,error,,,File not found,\n'+1.rom,error,,,File not found,\n"
               "'-1.rom,error,,,File not found,\n'@SUM(1).rom,error,,,File not found,\n"},
        {Join({"=a,b.rom", "--csv"}, task), 2, header + "\"'=a,b.rom\",error,,,File not found,\n"},
        // A spreadsheet that splits on semicolons sees one cell, not a formula between two.
        {Join({"a;=2+3;.rom", "--csv"}, task), 2, header + "\"a;=2+3;.rom\",error,,,File not found,\n"},
    });
}

// A grader who may only read the students' files grades them: files of mode 444 load.
TEST(TraceGrading, FilesThatMayOnlyBeReadAreGraded)
{
    const TTraceFolder folder;
    for (const char* name : {"grade/correct.rom", "grade/wrong.rom"})
        ASSERT_EQ(::chmod(folder.Path(name).c_str(), 0444), 0) << name;
    const TRun run = folder.Run(
        Join({"grade/correct.rom", "grade/wrong.rom"}, Join(Operands, {"--until-halt", "--expect", "RON3=0110"})));
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              "grade/correct.rom: pass  11 steps  halted\n"
              "grade/wrong.rom: FAIL  RON3=1000 (expected 0110)  11 steps  halted\n");
}

// Each file's line is written as soon as it is graded: a run stopped by a signal (here once the
// first two lines have come, while the third file runs without end) keeps them.
TEST(TraceGrading, StoppedRunKeepsTheLinesOfTheFilesItGraded)
{
    constexpr int LineTimeoutMs = 30000;
    const std::vector<std::string> task
        = Join({"grade/correct.rom", "grade/wrong.rom", "grade/endless.rom"},
               Join(Operands, {"--until-halt", "--steps", "18446744073709551615", "--expect", "RON3=0110"}));
    const struct {
        std::vector<std::string> Args;
        std::string Out;
    } cases[] = {
        {task,
         "grade/correct.rom: pass  11 steps  halted\n"
         "grade/wrong.rom: FAIL  RON3=1000 (expected 0110)  11 steps  halted\n"},
        {Join(task, {"--csv"}),
         "file,result,steps,halted,error,RON3\ngrade/correct.rom,pass,11,yes,,0110\ngrade/"
         "wrong.rom,fail,11,yes,,1000\n"},
    };
    const TTraceFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t runner = folder.Start(c.Args, ends[1]);
        ::close(ends[1]);
        std::string out;
        char buffer[4096];
        pollfd reader{ends[0], POLLIN, 0};
        while (out.size() < c.Out.size() && ::poll(&reader, 1, LineTimeoutMs) == 1) {
            const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(got));
        }
        ::kill(runner, SIGTERM);
        for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(got));
        ::close(ends[0]);
        int status = 0;
        ::waitpid(runner, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        EXPECT_EQ(out, c.Out);
    }
}

TEST(TraceGrading, HaltedMeansTheLastStepChangedNothing)
{
    // The correct program halts with step 11, the first that leaves the record unchanged.
    const std::vector<std::string> start = Join({"grade/correct.rom", "--expect", "RON3=0110"}, Operands);
    ExpectGrades({
        {Join(start, {"--steps", "20"}), 0, "grade/correct.rom: pass  20 steps  halted\n"},
        {Join(start, {"--steps", "10"}), 0, "grade/correct.rom: pass  10 steps  not halted\n"},
        {Join(start, {"--steps", "1"}), 1, "grade/correct.rom: FAIL  RON3=0000 (expected 0110)  1 step  not halted\n"},
        {Join(start, {"--until-halt", "--steps", "0"}), 1,
         "grade/correct.rom: FAIL  RON3=0000 (expected 0110)  0 steps  not halted\n"},
        {Join(start, {"--until-halt", "--steps", "100"}), 0, "grade/correct.rom: pass  11 steps  halted\n"},
        {Join(start, {"--until-halt", "--steps", "11"}), 0, "grade/correct.rom: pass  11 steps  halted\n"},
        {Join(start, {"--until-halt", "--steps", "10"}), 0, "grade/correct.rom: pass  10 steps  not halted\n"},
    });
}
