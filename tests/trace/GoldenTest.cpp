// Every golden output, byte for byte, each its own test. Each expected file was checked by
// hand against the machine's rules.

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sstream>

#include "HostText.h"
#include "RomFile.h"
#include "StepDescription.h"
#include "StepSentence.h"
#include "TraceRun.h"

namespace {

struct TGolden {
    std::string Expected;
    std::vector<std::string> Args;
    int Status;
};

// The multiplication task of the graded programs: RON3 := RON1 x RON2, then halt.
const std::vector<std::string> MultiplyTask
    = {"--set", "RON1=0011", "--set", "RON2=0010", "--until-halt", "--expect", "RON3=0110", "--expect", "RON2=0000"};

// Its start and run, without the expectations.
const std::vector<std::string> MultiplyStart = {"--set", "RON1=0011", "--set", "RON2=0010", "--until-halt"};

// A student's programs: correct, a carry-in left set, no halt at the end, a file cut short.
const std::vector<std::string> GradedPrograms
    = {"grade/correct.rom", "grade/wrong.rom", "grade/endless.rom", "grade/short.rom"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The same task as a lab file, with a case cut short, a flag expected and a hidden case.
const std::vector<std::string> Lab = {"--lab", "grade/multiply.lab"};

const TGolden Goldens[] = {
    {"countdown.txt", {"countdown.rom"}, 0},
    {"countdown.dump", {"countdown.rom", "--steps", "8", "--dump"}, 0},
    {"call.txt", {"call.rom", "--steps", "14"}, 0},
    {"shifter.txt", {"--steps", "7", "shifter.rom"}, 0},
    {"allcodes.csv", {"allcodes.rom", "--csv", "--steps", "22"}, 0},
    {"countdown.explain.txt", {"countdown.rom", "--explain"}, 0},
    {"allcodes.explain.en.csv", {"allcodes.rom", "--csv", "--steps", "22", "--explain", "--lang", "en"}, 0},
    {"stack.txt", {"stack.rom", "--state", StackRecord, "--steps", "10"}, 0},
    {"grade/correct.txt", {"grade/correct.rom", "--set", "RON1=0011", "--set", "RON2=0010", "--until-halt"}, 0},
    {"grade/grading.txt", Join(GradedPrograms, MultiplyTask), 2},
    {"grade/grading.csv", Join(Join(GradedPrograms, MultiplyTask), {"--csv"}), 2},
    {"grade/compare.txt", Join({"--compare", "grade/correct.rom", "grade/wrong.rom"}, MultiplyStart), 1},
    {"grade/compare.en.txt", Join({"--compare", "grade/correct.rom", "grade/wrong.rom", "--lang", "en"}, MultiplyStart),
     1},
    {"grade/lab.txt", Join(Lab, GradedPrograms), 2},
    {"grade/lab.csv", Join(Join(Lab, GradedPrograms), {"--csv"}), 2},
    {"grade/lab-gradescope.json", Join(Lab, {"grade/wrong.rom", "--format", "gradescope"}), 1},
    {"grade/lab-gradescope-short.json", Join(Lab, {"grade/short.rom", "--format", "gradescope"}), 2},
    {"grade/lab-vpl.txt", Join(Lab, {"grade/wrong.rom", "--format", "vpl"}), 1},
    {"grade/lab-coderunner.json", Join(Lab, {"grade/wrong.rom", "--format", "coderunner"}), 1},
};

// Names the case in the test's listing by its expected file.
void PrintTo(const TGolden& golden, std::ostream* out) { *out << golden.Expected; }

class GoldenOutput : public testing::TestWithParam<TGolden> {};

std::string TestName(const testing::TestParamInfo<TGolden>& info)
{
    std::string name = info.param.Expected;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

}  // namespace

// The words of the explained traces are what the step's description says, step after step, in
// their language: the engine run here from the same program gives the same sentences.
TEST(GoldenExplanations, AreTheStepDescriptionsSentences)
{
    const struct {
        const char* Expected;
        const char* Program;
        TLanguage Language;
        // The explanation at the end of a line: after its last double blank (the sentence has
        // none), or in the CSV's last, quoted cell.
        std::string (*Explanation)(const std::string& line);
    } traces[] = {
        {"countdown.explain.txt", "countdown.rom", TLanguage::Russian,
         [](const std::string& line) { return line.substr(line.rfind("  ") + 2); }},
        {"allcodes.explain.en.csv", "allcodes.rom", TLanguage::English,
         [](const std::string& line) {
             const std::size_t open = line.rfind(",\"") + 2;
             return line.substr(open, line.size() - open - 1);
         }},
    };
    for (const auto& trace : traces) {
        SCOPED_TRACE(trace.Expected);
        std::istringstream lines(Golden(trace.Expected));
        std::string line;
        if (std::string(trace.Expected).ends_with(".csv"))
            std::getline(lines, line);  // the header
        TMachineState state{};
        LoadProgramFile(state, std::string(VENTRIK_GOLDEN_DIR) + "/" + trace.Program);
        int steps = 0;
        while (std::getline(lines, line)) {
            EXPECT_EQ(trace.Explanation(line), Utf8(StepSentence(DescribeStep(state), trace.Language))) << line;
            StepMachine(state);
            ++steps;
        }
        EXPECT_GT(steps, 0);
    }
}

TEST_P(GoldenOutput, MatchesByteForByte)
{
    const TTraceFolder folder;
    const TRun run = folder.Run(GetParam().Args);
    EXPECT_EQ(run.Status, GetParam().Status);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, Golden(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Trace, GoldenOutput, testing::ValuesIn(Goldens), TestName);
