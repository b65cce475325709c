// The assembler as a user runs it: the real executable in a private temporary folder.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Listing.h"
#include "ListingParser.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const std::string BadLine = "3 D=1 B=1 A=1 R+S+CO C0=0 D,POH(A) M0=0 F-->POH(B) M1=0 Jnp AR=0\n";
const std::string BadSource = "; three lines before the word\n;\n\n" + BadLine;
const std::string BadMessage = "line 4, column 57: unknown sequencer code \"Jnp\"";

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
    EXPECT_EQ(run.Err.rfind("prog.txt: " + BadMessage, 0), 0u) << run.Err;
    EXPECT_EQ(Names(), std::vector<std::string>{"prog.txt"});

    const TRun fromInput = Run({"-", "-o", "prog.rom"}, BadSource);
    EXPECT_EQ(fromInput.Status, 2);
    EXPECT_EQ(fromInput.Err.rfind("standard input: " + BadMessage, 0), 0u) << fromInput.Err;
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
    WriteText(Folder / "good.txt", "");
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
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Reason;
        EXPECT_EQ(run.Err, "ventrik-asm: " + c.Reason + usage);
    }
    EXPECT_EQ(ReadText(Folder / "prog.rom"), std::string(128, '\0'));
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
