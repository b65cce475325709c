// Tracing one program: what runs, where it starts, and how an unreadable file ends the run.

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TraceOptions.h"
#include "TraceRun.h"

TEST(TraceRunner, ZeroStepsPrintNothingAndDumpTheLoadedRecord)
{
    const TTraceFolder folder;
    // With no descriptor given, output is captured in the folder's "out" file.
    EXPECT_EQ(folder.Run({"countdown.rom", "--steps", "0"}).Out, "");
    const std::string csv = Golden("allcodes.csv");
    // With --csv and zero steps, only the heading appears, which is the golden file's first line
    // up to and including its newline.
    EXPECT_EQ(folder.Run({"countdown.rom", "--steps", "0", "--csv"}).Out, csv.substr(0, csv.find('\n') + 1));
    const std::string dump = folder.Run({"countdown.rom", "--steps", "0", "--dump"}).Out;
    // 311 characters are the record's 310 plus the newline, so after the first 256 the rest must
    // be 54 zeros.
    ASSERT_EQ(dump.size(), 311u);
    EXPECT_EQ(dump.substr(256), std::string(54, '0') + "\n");
}

TEST(TraceRunner, DumpedRecordRestartsWhereItStopped)
{
    const TTraceFolder folder;
    const std::string after8 = Golden("countdown.dump");
    // The golden dump ends with a newline, which is dropped so the text can be passed back as
    // --state.
    const std::string hex = after8.substr(0, after8.size() - 1);
    EXPECT_EQ(folder.Run({"--state", hex, "--steps", "0", "--dump"}).Out, after8);
    std::string upper = hex;
    // Upper-case hex must load to the same record as lower case.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return std::toupper(c); });
    EXPECT_EQ(folder.Run({"--state", upper, "--steps", "0", "--dump"}).Out, after8);
    // Eight steps from the start and one more from the dump end where nine from the start do.
    EXPECT_EQ(folder.Run({"--state", hex, "--steps", "1", "--dump"}).Out,
              folder.Run({"countdown.rom", "--steps", "9", "--dump"}).Out);
}

TEST(TraceRunner, FileErrorsPrintTheIoMessageAndExitWithTwo)
{
    const TTraceFolder folder;
    // 127 bytes are too few to read a whole program, which gives "Read beyond end of file".
    std::ofstream(folder.Path("short.rom"), std::ios::binary) << std::string(127, '\0');
    // A directory with a .rom name gives "File access denied".
    std::filesystem::create_directory(folder.Path("folder.rom"));
    // The link points at itself, so opening it fails with the host's own message.
    std::filesystem::create_symlink("loop.rom", folder.Path("loop.rom"));

    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"missing.rom"}, "missing.rom: File not found"},
        {{"nofolder/x.rom"}, "nofolder/x.rom: Invalid filename"},
        {{"short.rom"}, "short.rom: Read beyond end of file"},
        {{"folder.rom"}, "folder.rom: File access denied"},
        // An error outside the table by the host's own words, where the window says its number.
        {{"loop.rom"}, "loop.rom: Too many levels of symbolic links"},
        {{"--state", StackRecord, "missing.rom"}, "missing.rom: File not found"},
        {{"--csv", "missing.rom"}, "missing.rom: File not found"},
        {{"--dump", "--set", "RQ=1", "missing.rom"}, "missing.rom: File not found"},
    };
    // Each case must exit with 2, print nothing on standard output and write exactly one stderr
    // line prefixed with the program name.
    for (const auto& c : cases) {
        const TRun run = folder.Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Out, "") << c.Message;
        EXPECT_EQ(run.Err, "ventrik-trace: " + c.Message + "\n");
    }
}

TEST(TraceRunner, HelpAndVersionPrintOnStandardOutputAndExitWithZero)
{
    const TTraceFolder folder;
    const TRun version = folder.Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Err, "");
    // The version line is the program name, the build's version string and a newline, with nothing
    // else.
    EXPECT_EQ(version.Out, "ventrik-trace " VENTRIK_VERSION "\n");

    // --help answers whatever follows it.
    const std::vector<std::string> helpArgs[] = {{"--help"}, {"countdown.rom", "--help", "--bogus"}};
    // The second case checks that --help is still honoured after a file name and an unknown
    // option.
    for (const auto& args : helpArgs) {
        const TRun help = folder.Run(args);
        EXPECT_EQ(help.Status, 0);
        EXPECT_EQ(help.Err, "");
        EXPECT_TRUE(help.Out.starts_with(std::string(TraceUsage) + "\n")) << help.Out;
        // Besides the usage line, the help text must include the example that runs several
        // programs with --set.
        EXPECT_NE(help.Out.find("\n  $ ventrik-trace lab/*.rom --set"), std::string::npos) << help.Out;
    }
}
