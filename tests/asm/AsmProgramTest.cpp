// The assembler as a user runs it: the real executable in a private temporary folder.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Listing.h"
#include "ListingParser.h"
#include "SourceFile.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const std::string BadLine = "3 D=1 B=1 A=1 R+S+CO C0=0 D,POH(A) M0=0 F-->POH(B) M1=0 Jnp AR=0\n";
const std::string BadSource = "; three lines before the word\n;\n\n" + BadLine;
const std::string BadMessage = ":4:57: unknown sequencer code \"Jnp\"";

class AsmProgram : public testing::Test {
protected:
    // Runs ventrik-asm in the folder, with standard input from the text given.
    TRun Run(const std::vector<std::string>& args, const std::string& input = "") const
    {
        WriteText(Folder / ".in", input);
        const int in = ::open((Folder / ".in").c_str(), O_RDONLY | O_CLOEXEC);
        const int out = ::open((Folder / ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open((Folder / ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        fs::remove(Folder / ".in");
        const pid_t pid = StartProgram(VENTRIK_ASM, args, Folder, {.In = in, .Out = out, .Err = err});
        for (int fd : {in, out, err})
            ::close(fd);
        TRun run{WaitForProgram(pid), ReadText(Folder / ".out"), ReadText(Folder / ".err")};
        fs::remove(Folder / ".out");
        fs::remove(Folder / ".err");
        return run;
    }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TTestFolder Temporary;
    fs::path Folder{Temporary.Path("")};
};

// Whether the process sleeps (waits for something) or has ended.
bool SleepsOrEnded(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t state = line.rfind(") ");
    return state == std::string::npos || line[state + 2] == 'S' || line[state + 2] == 'Z';
}

constexpr int WaitLimitMs = 5000;

std::string RomBytes(const std::string& listing)
{
    const TMachineState state = AssembleListing(listing);
    return std::string(reinterpret_cast<const char*>(state.ProgMem), sizeof state.ProgMem);
}

}  // namespace

TEST_F(AsmProgram, WritesTheProgramBesideTheSource)
{
    const std::string source = "0 D=3 B=1 A=0 R+S+CO C0=0 D,0 M0=0 F-->POH(B) M1=0 Jnxt AR=0\n";
    WriteText(Folder / "count.down.txt", source);
    const TRun run = Run({"count.down.txt"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(ReadText(Folder / "count.down.rom"), RomBytes(source));
}

TEST_F(AsmProgram, ListsAProgramAndAssemblesTheListingFromStandardInput)
{
    std::string bytes(128, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 37 + 11);  // bytes above 15 in every field
    WriteText(Folder / "any.rom", bytes);
    const TRun listing = Run({"--listing", "any.rom"});
    ASSERT_EQ(listing.Status, 0) << listing.Err;
    EXPECT_EQ(listing.Err, "");
    TMachineState state{};
    std::memcpy(state.ProgMem, bytes.data(), bytes.size());
    EXPECT_EQ(listing.Out, WriteListing(state));

    const TRun assembled = Run({"-", "-o", "again.rom"}, listing.Out);
    EXPECT_EQ(assembled.Status, 0) << assembled.Err;
    EXPECT_EQ(ReadText(Folder / "again.rom"), bytes);
}

TEST_F(AsmProgram, AnUnknownFieldNamesItsLineAndCreatesNoFile)
{
    WriteText(Folder / "prog.txt", BadSource);
    const TRun run = Run({"prog.txt"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err.rfind("prog.txt" + BadMessage, 0), 0u) << run.Err;
    EXPECT_EQ(Names(), std::vector<std::string>{"prog.txt"});

    const TRun fromInput = Run({"-", "-o", "prog.rom"}, BadSource);
    EXPECT_EQ(fromInput.Status, 2);
    EXPECT_EQ(fromInput.Err.rfind("standard input" + BadMessage, 0), 0u) << fromInput.Err;
    EXPECT_EQ(Names(), std::vector<std::string>{"prog.txt"});
}

TEST_F(AsmProgram, AnExistingProgramStaysAsItWas)
{
    const std::string old(300, 'x');
    WriteText(Folder / "prog.rom", old);
    WriteText(Folder / "prog.txt", BadSource);
    EXPECT_EQ(Run({"prog.txt", "-o", "prog.rom"}).Status, 2);
    EXPECT_EQ(ReadText(Folder / "prog.rom"), old);
    EXPECT_EQ(Names(), (std::vector<std::string>{"prog.rom", "prog.txt"}));
}

TEST_F(AsmProgram, FileErrorsNameTheFileWithTheMessageOfTheIoTable)
{
    WriteText(Folder / "good.txt", BadLine.substr(0, BadLine.find("Jnp")) + "Jnz AR=0\n");
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"missing.txt"}, "ventrik-asm: missing.txt: File not found\n"},
        {{"good.txt", "-o", "no/such/folder.rom"}, "ventrik-asm: no/such/folder.rom: Invalid filename\n"},
        {{"--listing", "missing.rom"}, "ventrik-asm: missing.rom: File not found\n"},
        {{"--listing", "good.txt"}, "ventrik-asm: good.txt: Read beyond end of file\n"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Err;
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(run.Out, "");
    }
}

TEST_F(AsmProgram, WrongArgumentsGiveOneLineWithTheUsage)
{
    WriteText(Folder / "prog.rom", std::string(128, '\0'));
    const std::string usage = " (usage: ventrik-asm SOURCE [-o FILE.rom] | --listing FILE.rom)\n";
    const struct {
        std::vector<std::string> Args;
        std::string Reason;
    } cases[] = {
        {{}, "no file given"},
        {{"a.txt", "b.txt"}, "a second file \"b.txt\""},
        {{"--listing", "a.rom", "-o", "b.rom"}, "--listing prints to standard output and takes no -o"},
        {{"a.txt", "-o"}, "-o needs a file name"},
        {{"a.txt", "-o", "x.rom", "-o", "y.rom"}, "-o given twice"},
        {{"--lst", "a.rom"}, "unknown option \"--lst\""},
        {{"-"}, "a source read from standard input needs -o FILE.rom"},
        {{"prog.rom"}, "the program would replace its source \"prog.rom\"; name it with -o"},
        {{"prog.rom", "-o", "./prog.rom"}, "the program ./prog.rom is the source itself"},
        // No name is taken for the cleared machine or for standard input.
        {{""}, "an empty file name given as the source"},
        {{"a.txt", "-o", ""}, "-o needs a file name, not an empty one"},
        {{"--listing", ""}, "--listing needs a file name, not an empty one"},
        {{"--listing", "-"}, "--listing reads a program file, not standard input; a file named - is ./-"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Reason;
        EXPECT_EQ(run.Err, "ventrik-asm: " + c.Reason + usage);
    }
    EXPECT_EQ(ReadText(Folder / "prog.rom"), std::string(128, '\0'));
}

// A source is looked at before it is read, and read only up to a bound no listing comes near:
// a device is refused unopened, a FIFO that no writer holds reads as empty at once, and a
// longer file or stream ends with its length.
TEST_F(AsmProgram, SourcesThatHoldNoListing)
{
    constexpr int RunLimitMs = 30000;
    ASSERT_EQ(::mkfifo((Folder / "pipe.txt").c_str(), 0644), 0);
    WriteText(Folder / "long.txt", std::string(SourceLimit + 1, ';'));
    const std::string tooLong = "longer than " + std::to_string(SourceLimit) + " bytes, more than any listing holds\n";
    const struct {
        const char* Title;
        std::vector<std::string> Args;
        std::string Input;  // standard input: this text, or with Device the device
        const char* Device;
        std::string Err;
    } cases[] = {
        {"DeviceByName", {"/dev/zero", "-o", "x.rom"}, "", nullptr, "ventrik-asm: /dev/zero: File access denied\n"},
        {"DeviceAsStandardInput",
         {"-", "-o", "x.rom"},
         "",
         "/dev/zero",
         "ventrik-asm: standard input: File access denied\n"},
        {"FifoWithoutAWriter",
         {"pipe.txt", "-o", "x.rom"},
         "",
         nullptr,
         "pipe.txt:1:1: the listing gives no word; a word's line starts with its number 0..15\n"},
        {"LongFile", {"long.txt", "-o", "x.rom"}, "", nullptr, "ventrik-asm: long.txt: " + tooLong},
        {"LongStandardInput",
         {"-", "-o", "x.rom"},
         std::string(SourceLimit + 1, ';'),
         nullptr,
         "ventrik-asm: standard input: " + tooLong},
    };
    for (const auto& c : cases) {
        WriteText(Folder / ".in", c.Input);
        const int in = ::open(c.Device ? c.Device : (Folder / ".in").c_str(), O_RDONLY | O_CLOEXEC);
        const int err = ::open((Folder / ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t pid = StartProgram(VENTRIK_ASM, c.Args, Folder, {.In = in, .Err = err});
        ::close(in);
        ::close(err);
        int status = 0;
        for (int waited = 0; waited < RunLimitMs && ::waitpid(pid, &status, WNOHANG) == 0; waited += 10)
            ::poll(nullptr, 0, 10);
        if (::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            ADD_FAILURE() << c.Title << ": still reading after " << RunLimitMs << " ms";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.Title;
        EXPECT_EQ(ReadText(Folder / ".err"), c.Err) << c.Title;
        EXPECT_FALSE(fs::exists(Folder / "x.rom")) << c.Title;
    }
}

// The listing of a file that is not 128 bytes long is that of its first 128, as the window
// opens it, with a warning.
TEST_F(AsmProgram, ListingOfAFileOfAnotherLengthWarns)
{
    std::string bytes(200, '\0');
    WriteText(Folder / "long.rom", bytes);
    const TRun run = Run({"--listing", "long.rom"});
    EXPECT_EQ(run.Status, 0);
    TMachineState state{};
    EXPECT_EQ(run.Out, WriteListing(state));
    EXPECT_EQ(run.Err,
              "ventrik-asm: long.rom: warning: the file holds 200 bytes, not 128; this is the listing of its first "
              "128, as the window opens it\n");
}

// Standard output: a full non-blocking pipe is waited for, a closed one ends the run with
// status 2 and its own message, whatever the caller does with SIGPIPE.
TEST_F(AsmProgram, StandardOutputThatIsFullOrClosed)
{
    WriteText(Folder / "zero.rom", std::string(128, '\0'));
    TMachineState zero{};
    const std::string listing = WriteListing(zero);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
    const std::string fill(4096, 'f');
    std::size_t filled = 0;
    for (ssize_t put; (put = ::write(ends[1], fill.data(), fill.size())) > 0;)
        filled += static_cast<std::size_t>(put);
    const int err = ::open((Folder / ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = StartProgram(VENTRIK_ASM, {"--listing", "zero.rom"}, Folder, {.Out = ends[1], .Err = err});
    ::close(ends[1]);
    ::close(err);
    for (int waited = 0; waited < WaitLimitMs && !SleepsOrEnded(pid); waited += 10)
        ::poll(nullptr, 0, 10);  // until it waits for the pipe, or has given up on it
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    EXPECT_EQ(WaitForProgram(pid), 0);
    EXPECT_EQ(out.substr(std::min(filled, out.size())), listing);
    EXPECT_EQ(ReadText(Folder / ".err"), "");

    for (const bool ignored : {false, true}) {
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        const auto saved = std::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
        const int errFile = ::open((Folder / ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t closed
            = StartProgram(VENTRIK_ASM, {"--listing", "zero.rom"}, Folder, {.Out = ends[1], .Err = errFile});
        std::signal(SIGPIPE, saved);
        ::close(ends[1]);
        ::close(errFile);
        EXPECT_EQ(WaitForProgram(closed), 2) << (ignored ? "ignored" : "default");
        EXPECT_EQ(ReadText(Folder / ".err"), "ventrik-asm: standard output: Broken pipe\n");
    }
}

TEST_F(AsmProgram, HelpAndVersion)
{
    const TRun version = Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "ventrik-asm " VENTRIK_VERSION "\n");
    const TRun help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("usage: ventrik-asm", 0), 0u);
    // The example line of the help assembles.
    const std::size_t example = help.Out.find("   3  D=1");
    ASSERT_NE(example, std::string::npos);
    EXPECT_NO_THROW(AssembleListing(help.Out.substr(example, help.Out.find('\n', example) - example)));
}
