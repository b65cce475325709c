// Grading with a lab file beyond its golden outputs: the formats named or given as options,
// the cases --case picks, a lab file that cannot be read or is no lab, and the arguments that
// do not go with --lab.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TraceArgument.h"
#include "TraceRun.h"

namespace {

// The lab every test here grades against, given as the two arguments --lab and its path under the
// test folder.
const std::vector<std::string> Lab = {"--lab", "grade/multiply.lab"};

// Takes a by value and appends b, so Join(Lab, {"x.rom"}) gives {"--lab", "grade/multiply.lab",
// "x.rom"}, with both lists kept in order.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The temporary stream closes at the end of the statement, so the whole text is on disk before the
// next run reads the file; any earlier file of that name is replaced.
void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

TEST(TraceLab, FormatTextAndCsvAreTheDefaultAndCsv)
{
    const TTraceFolder folder;
    const std::vector<std::string> files = {"grade/wrong.rom", "grade/short.rom"};
    // Only the standard outputs are compared, so each pair must print the same lines, whatever
    // their exit statuses.
    EXPECT_EQ(folder.Run(Join(Join(Lab, files), {"--format", "text"})).Out, folder.Run(Join(Lab, files)).Out);
    EXPECT_EQ(folder.Run(Join(Join(Lab, files), {"--format", "csv"})).Out,
              folder.Run(Join(Join(Lab, files), {"--csv"})).Out);
    // Without a lab, --format names the runner's own outputs too.
    EXPECT_EQ(folder.Run({"countdown.rom", "--format", "csv"}).Out, folder.Run({"countdown.rom", "--csv"}).Out);
}

// --case grades the cases named, in the lab's order, and scores them alone: one command per
// case gives each its own exit status.
TEST(TraceLab, CasePicksTheCasesGraded)
{
    const TTraceFolder folder;
    const struct {
        std::vector<std::string> Cases;
        std::string File;
        int Status;
        std::string Out;
    } cases[] = {
        {{"3 x 2"},
         "grade/wrong.rom",
         1,
         "grade/wrong.rom: 3 x 2: FAIL  RON3=1000 (expected 0110)  0 of 2 points  11 steps  halted\n"
         "grade/wrong.rom: 0 of 2 points\n"},
        {{"7 x 0"},
         "grade/wrong.rom",
         0,
         "grade/wrong.rom: 7 x 0: pass  1 of 1 point  4 steps  halted\ngrade/wrong.rom: 1 of 1 point\n"},
        {{"2 x 3", "3 x 2, after \"one\" step"},
         "grade/correct.rom",
         0,
         "grade/correct.rom: 3 x 2, after \"one\" step: pass  1 of 1 point  1 step  not halted\n"
         "grade/correct.rom: 2 x 3 (hidden): pass  3 of 3 points  14 steps  halted\n"
         "grade/correct.rom: 4 of 4 points\n"},
    };
    // The names go on as --case pairs in the order listed, yet the third case expects "3 x 2,
    // after..." before "2 x 3", so the lab's order decides; its total is 1 + 3 = 4 of 4 points.
    for (const auto& c : cases) {
        std::vector<std::string> args = Join(Lab, {c.File});
        for (const auto& name : c.Cases)
            args.insert(args.end(), {"--case", name});
        const TRun run = folder.Run(args);
        // The case names label a failure, since several cases share one file.
        EXPECT_EQ(run.Status, c.Status) << testing::PrintToString(c.Cases);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, c.Out);
    }
}

// A lab file that is no lab gets FILE:LINE:COLUMN and why; one that cannot be read its I/O
// message. Either ends the run before any file is graded.
TEST(TraceLab, LabFileErrorsNameTheFileAndWhere)
{
    const TTraceFolder folder;
    // The value '2' of the third line sits at column 15: two spaces, "expect" in columns 3 to 8, a
    // space, "RON1" in 10 to 13, '=' in 14.
    WriteFile(folder.Path("bad.lab"), "title Lab\ncase one\n  expect RON1=2\n");
    WriteFile(folder.Path("caf\xe9.lab"), "title Lab\n");
    const struct {
        std::string Lab;
        std::string Err;
    } cases[] = {
        {"bad.lab", "bad.lab:3:15: expect RON1: '2' is not one to four binary digits\n"},
        {"caf\xe9.lab", "caf\\xe9.lab:2:1: the lab has no case\n"},
        {"missing.lab", "ventrik-trace: missing.lab: File not found\n"},
        {"grade", "ventrik-trace: grade: File access denied\n"},
    };
    // Every lab error gives status 2 and an empty standard output, so no submission line is
    // printed before the message. "grade" names a folder, which the runner reports as access
    // denied.
    for (const auto& c : cases) {
        const TRun run = folder.Run({"--lab", c.Lab, "grade/correct.rom"});
        EXPECT_EQ(run.Status, 2) << c.Lab;
        EXPECT_EQ(run.Out, "") << c.Lab;
        EXPECT_EQ(run.Err, c.Err);
    }
}

TEST(TraceLab, ArgumentsThatDoNotGoWithALabPrintTheLabsUsage)
{
    const TTraceFolder folder;
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"grade/correct.rom", "--lab"}, "--lab needs a value"},
        {{"grade/correct.rom", "--lab", ""}, "empty lab file name"},
        {Join(Lab, {"--lab", "other.lab", "grade/correct.rom"}), "--lab given twice"},
        {Lab, "--lab needs a file"},
        {Join(Lab, {"grade/correct.rom", "--set", "RON1=1"}),
         "--lab takes no --state, --set, --steps, --until-halt or --expect: each case of the lab says how it starts, "
         "runs and ends"},
        {Join(Lab, {"grade/correct.rom", "--until-halt"}),
         "--lab takes no --state, --set, --steps, --until-halt or --expect: each case of the lab says how it starts, "
         "runs and ends"},
        {Join(Lab, {"grade/correct.rom", "--dump"}), "--lab takes no --dump"},
        {{"grade/correct.rom", "--case", "3 x 2"}, "--case needs --lab"},
        {Join(Lab, {"grade/correct.rom", "--case", "3 x 2", "--case", "3 x 2"}), "--case '3 x 2' given twice"},
        {Join(Lab, {"grade/correct.rom", "--case", "3 x 4"}), "--case: the lab has no case named '3 x 4'"},
        {{"grade/correct.rom", "--format", "gradescope"}, "--format gradescope needs --lab"},
        {Join(Lab, {"grade/correct.rom", "grade/wrong.rom", "--format", "vpl"}),
         "--format vpl takes one file, the submission"},
        {Join(Lab, {"grade/correct.rom", "--format", "json"}),
         "--format needs text, csv, gradescope, vpl or coderunner, not 'json'"},
        {Join(Lab, {"grade/correct.rom", "--format", "csv", "--format", "csv"}), "--format given twice"},
        {Join(Lab, {"grade/correct.rom", "--format", "text", "--csv"}), "--format excludes --csv and --dump"},
    };
    // Each message is checked whole: it is prefixed with the program's name and followed by the
    // lab's usage in parentheses. Like a lab file error, it gives status 2 and an empty standard
    // output.
    for (const auto& c : cases) {
        const TRun run = folder.Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Out, "") << c.Message;
        EXPECT_EQ(run.Err, "ventrik-trace: " + c.Message + " (" + LabUsage + ")\n");
    }
}
