// The trace runner as a user runs it: the real executable, in the folder of the golden
// programs, with its output compared byte for byte.

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Quoted(const std::string& arg) { return "'" + arg + "'"; }

TRun RunTrace(const std::vector<std::string>& args)
{
    const fs::path out = fs::path(testing::TempDir()) / "trace-out";
    const fs::path err = fs::path(testing::TempDir()) / "trace-err";
    std::string command = "cd " + Quoted(VENTRIK_GOLDEN_DIR) + " && " + Quoted(VENTRIK_TRACE);
    for (const auto& arg : args)
        command += " " + Quoted(arg);
    command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
}

// A record whose stack slots 0 to 3 hold 11 to 14 with SP 2, everything else zero.
const std::string StackRecord = std::string(256, '0') + "0b0c0d0e" + std::string(32, '0') + "02" + std::string(12, '0');

struct TGolden {
    const char* Expected;
    std::vector<std::string> Args;
};

// Each expected file was checked by hand against the machine's rules.
const TGolden Goldens[] = {
    {"countdown.txt", {"countdown.rom"}},
    {"countdown.dump", {"countdown.rom", "--steps", "8", "--dump"}},
    {"call.txt", {"call.rom", "--steps", "14"}},
    {"shifter.txt", {"--steps", "7", "shifter.rom"}},
    {"allcodes.csv", {"allcodes.rom", "--csv", "--steps", "22"}},
    {"stack.txt", {"stack.rom", "--state", StackRecord, "--steps", "10"}},
};

}  // namespace

TEST(TraceRunner, GoldenTraces)
{
    for (const auto& golden : Goldens) {
        const TRun run = RunTrace(golden.Args);
        EXPECT_EQ(run.Status, 0) << golden.Expected;
        EXPECT_EQ(run.Err, "") << golden.Expected;
        EXPECT_EQ(run.Out, ReadText(fs::path(VENTRIK_GOLDEN_DIR) / golden.Expected)) << golden.Expected;
    }
}

TEST(TraceRunner, ZeroStepsPrintNothingAndDumpTheLoadedRecord)
{
    EXPECT_EQ(RunTrace({"countdown.rom", "--steps", "0"}).Out, "");
    const std::string csv = ReadText(fs::path(VENTRIK_GOLDEN_DIR) / "allcodes.csv");
    EXPECT_EQ(RunTrace({"countdown.rom", "--steps", "0", "--csv"}).Out, csv.substr(0, csv.find('\n') + 1));
    const std::string dump = RunTrace({"countdown.rom", "--steps", "0", "--dump"}).Out;
    ASSERT_EQ(dump.size(), 311u);
    EXPECT_EQ(dump.substr(256), std::string(54, '0') + "\n");
}

TEST(TraceRunner, DumpedRecordRestartsWhereItStopped)
{
    const std::string after8 = ReadText(fs::path(VENTRIK_GOLDEN_DIR) / "countdown.dump");
    const std::string hex = after8.substr(0, after8.size() - 1);
    EXPECT_EQ(RunTrace({"--state", hex, "--steps", "0", "--dump"}).Out, after8);
    std::string upper = hex;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return std::toupper(c); });
    EXPECT_EQ(RunTrace({"--state", upper, "--steps", "0", "--dump"}).Out, after8);
    // Eight steps from the start and one more from the dump end where nine from the start do.
    EXPECT_EQ(RunTrace({"--state", hex, "--steps", "1", "--dump"}).Out,
              RunTrace({"countdown.rom", "--steps", "9", "--dump"}).Out);
}

TEST(TraceRunner, FileErrorsPrintTheIoMessageAndExitWithTwo)
{
    const fs::path folder = fs::path(testing::TempDir()) / "trace-files";
    fs::create_directories(folder);
    const fs::path shortFile = folder / "short.rom";
    std::ofstream(shortFile, std::ios::binary) << std::string(127, '\0');
    const fs::path readOnly = folder / "readonly.rom";
    fs::copy_file(fs::path(VENTRIK_GOLDEN_DIR) / "countdown.rom", readOnly, fs::copy_options::overwrite_existing);
    chmod(readOnly.c_str(), 0444);

    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"missing.rom"}, "missing.rom: File not found"},
        {{"nofolder/x.rom"}, "nofolder/x.rom: Invalid filename"},
        {{shortFile.string()}, shortFile.string() + ": Read beyond end of file"},
        // Loaded as the window's Open loads it, which asks for write access too.
        {{readOnly.string()}, readOnly.string() + ": File access denied"},
        {{folder.string()}, folder.string() + ": File access denied"},
        {{"--state", StackRecord, "missing.rom"}, "missing.rom: File not found"},
        {{"--csv", "missing.rom"}, "missing.rom: File not found"},
    };
    for (const auto& c : cases) {
        const TRun run = RunTrace(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Out, "") << c.Message;
        EXPECT_EQ(run.Err, "ventrik-trace: " + c.Message + "\n");
    }
}

TEST(TraceRunner, BadArgumentsPrintWhyWithTheUsageAndExitWithTwo)
{
    const std::string number = "--steps needs a whole number from 0 to 18446744073709551615, not ";
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{}, "no file and no --state given"},
        {{"countdown.rom", "call.rom"}, "more than one file given"},
        {{""}, "empty file name"},
        {{"countdown.rom", "--steps"}, "--steps needs a value"},
        {{"countdown.rom", "--steps", "-1"}, number + "'-1'"},
        {{"countdown.rom", "--steps", "1x"}, number + "'1x'"},
        {{"countdown.rom", "--steps", ""}, number + "''"},
        {{"countdown.rom", "--steps", "18446744073709551616"}, number + "'18446744073709551616'"},
        {{"countdown.rom", "--steps", "1", "--steps", "2"}, "--steps given twice"},
        {{"countdown.rom", "--csv", "--dump"}, "--csv and --dump exclude each other and are given once"},
        {{"countdown.rom", "--csv", "--csv"}, "--csv and --dump exclude each other and are given once"},
        {{"countdown.rom", "--verbose"}, "unknown option --verbose"},
        {{"--state"}, "--state needs a value"},
        {{"--state", "00"}, "--state needs 310 hex digits, not 2"},
        {{"--state", StackRecord + "0"}, "--state needs 310 hex digits, not 311"},
        {{"--state", StackRecord.substr(0, 309) + "g"}, "--state: 'g' is not a hex digit"},
        {{"--state", StackRecord, "--state", StackRecord}, "--state given twice"},
    };
    const std::string usage = " (usage: ventrik-trace [FILE.rom] [--state HEX] [--steps N] [--csv | --dump])\n";
    for (const auto& c : cases) {
        const TRun run = RunTrace(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Out, "") << c.Message;
        EXPECT_EQ(run.Err, "ventrik-trace: " + c.Message + usage);
    }
}
