// Every row of the I/O error table, each produced by its real cause, for the reader and for
// both writers; a failed read leaves the machine as it was, a failed write the folder as it was.
// Only regular files are read or written: a FIFO, a device or a socket is refused at once, and
// before it is opened.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "InOutError.h"
#include "ReportFile.h"
#include "RomFile.h"
#include "TestFolder.h"

namespace {

enum TSteps : unsigned { Reading = 1, Writing = 2, Both = Reading | Writing };

struct TFailureCase {
    const char* Title;
    TSteps Steps;                                 // the operations the cause applies to
    std::string (*Prepare)(TTestFolder& folder);  // makes the files, returns the name to use
    void (*Limit)(TTestFolder& folder);           // lowers a process limit, or nothing
    int Code;
    std::string Message;
};

void PrintTo(const TFailureCase& c, std::ostream* os) { *os << c.Title; }

std::string OtherError(int err) { return "I/O error " + std::to_string(err); }

const TBytes Previous = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};

std::string MissingFile(TTestFolder& folder) { return folder.Path("absent.rom"); }
std::string MissingFolder(TTestFolder& folder) { return folder.Path("absent/x.rom"); }
std::string FileAsFolder(TTestFolder& folder) { return folder.MakeFile("plain", Previous) + "/x.rom"; }
std::string FolderAsName(TTestFolder& folder)
{
    std::filesystem::create_directory(folder.Path("sub"));
    folder.MakeFile("sub/inside", Previous);
    return folder.Path("sub");
}
std::string ReadOnlyFile(TTestFolder& folder) { return folder.MakeFile("old.rom", Sequence(128), 0444); }
std::string EmptyFile(TTestFolder& folder) { return folder.MakeFile("old.rom", {}); }
std::string ShortFile(TTestFolder& folder) { return folder.MakeFile("old.rom", Sequence(127)); }
std::string ExistingFile(TTestFolder& folder) { return folder.MakeFile("old.rom", Sequence(128)); }
std::string SymlinkLoop(TTestFolder& folder)
{
    const std::string name = folder.Path("loop.rom");
    std::filesystem::create_symlink(name, name);
    return name;
}
std::string NameTooLong(TTestFolder& folder) { return folder.Path(std::string(300, 'n') + ".rom"); }
// Nothing at the other end: an open or read that waits for a writer never returns.
std::string Fifo(TTestFolder& folder) { return folder.MakeFifo("pipe.rom"); }
// A whole record waiting in it: read as a file, it would load.
std::string FifoWithRecord(TTestFolder& folder) { return folder.MakeFifo("pipe.rom", Sequence(2000)); }
std::string DeviceBehindLink(TTestFolder& folder) { return folder.MakeLink("zero.rom", "/dev/zero"); }
std::string Socket(TTestFolder& folder) { return folder.MakeSocket("socket.rom"); }

void NoLimit(TTestFolder&) {}
void NoDescriptors(TTestFolder& folder) { folder.LimitOpenFiles(); }
void SmallFileSizeLimit(TTestFolder& folder) { folder.LimitFileSize(100); }

const TFailureCase FailureCases[] = {
    {"MissingFile", Reading, MissingFile, NoLimit, 2, "File not found"},
    {"MissingFolder", Both, MissingFolder, NoLimit, 3, "Invalid filename"},
    {"FileAsFolder", Both, FileAsFolder, NoLimit, 3, "Invalid filename"},
    {"NoDescriptors", Both, ExistingFile, NoDescriptors, 4, "Too many open files"},
    {"ReadOnlyFile", Writing, ReadOnlyFile, NoLimit, 5, "File access denied"},
    {"FolderAsName", Both, FolderAsName, NoLimit, 5, "File access denied"},
    {"EmptyFile", Reading, EmptyFile, NoLimit, 100, "Read beyond end of file"},
    {"ShortFile", Reading, ShortFile, NoLimit, 100, "Read beyond end of file"},
    {"FileSizeLimit", Writing, ExistingFile, SmallFileSizeLimit, 101, "Disk full"},
    {"SymlinkLoop", Both, SymlinkLoop, NoLimit, ELOOP, OtherError(ELOOP)},
    {"NameTooLong", Both, NameTooLong, NoLimit, ENAMETOOLONG, OtherError(ENAMETOOLONG)},
    {"Fifo", Both, Fifo, NoLimit, 5, "File access denied"},
    {"FifoWithRecord", Both, FifoWithRecord, NoLimit, 5, "File access denied"},
    {"DeviceBehindLink", Both, DeviceBehindLink, NoLimit, 5, "File access denied"},
    {"Socket", Both, Socket, NoLimit, 5, "File access denied"},
};

std::vector<TFailureCase> CasesFor(TSteps steps)
{
    std::vector<TFailureCase> cases;
    for (const TFailureCase& c : FailureCases)
        if (c.Steps & steps)
            cases.push_back(c);
    return cases;
}

std::string CaseName(const testing::TestParamInfo<TFailureCase>& info) { return info.param.Title; }

TMachineState PatternedState()
{
    TMachineState state;
    auto* bytes = reinterpret_cast<Byte*>(&state);
    for (std::size_t i = 0; i < sizeof state; ++i)
        bytes[i] = static_cast<Byte>(i * 7 + 3);
    return state;
}

class ReadFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(ReadFailure, RaisesItsCodeAndLeavesTheMachineUntouched)
{
    const TFailureCase& c = GetParam();
    TTestFolder folder;
    const std::string name = c.Prepare(folder);
    TMachineState state = PatternedState();
    const TMachineState before = state;

    c.Limit(folder);
    try {
        LoadProgramFile(state, name);
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, c.Code);
        EXPECT_EQ(std::string(e.what()), c.Message);
    }
    folder.RestoreLimits();
    EXPECT_EQ(std::memcmp(&state, &before, sizeof state), 0);
}

INSTANTIATE_TEST_SUITE_P(IoErrorTable, ReadFailure, testing::ValuesIn(CasesFor(Reading)), CaseName);

struct TWriter {
    const char* Title;
    void (*Write)(const std::string& name);
};

const TWriter Writers[] = {
    {"WriteRomFile", [](const std::string& name) { WriteRomFile(PatternedState(), name); }},
    {"WriteReportFile", [](const std::string& name) { WriteReportFile(name, TReportRows{}); }},
};

class WriteFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(WriteFailure, RaisesItsCodeAndLeavesTheFolderUntouched)
{
    const TFailureCase& c = GetParam();
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        const std::string name = c.Prepare(folder);
        const auto before = folder.Snapshot();

        c.Limit(folder);
        try {
            writer.Write(name);
            ADD_FAILURE() << "no error raised";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, c.Code);
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        folder.RestoreLimits();
        EXPECT_EQ(folder.Snapshot(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(IoErrorTable, WriteFailure, testing::ValuesIn(CasesFor(Writing)), CaseName);

// Errors no test can bring about without a quota or a full file system.
TEST(IoErrorTable, FullDiskAndExceededQuotaAreDiskFull)
{
    for (int err : {ENOSPC, EDQUOT}) {
        SCOPED_TRACE(err);
        const EInOutError error = InOutErrorFromErrno(err, "x.rom");
        EXPECT_EQ(error.ErrorCode, 101);
        EXPECT_EQ(std::string(error.what()), "Disk full");
    }
}

// A writer waiting in open() for a reader of a FIFO. Any open of the FIFO for reading, even
// one closed at once, lets it go on; a look at the FIFO's name alone does not.
class TWaitingWriter {
public:
    explicit TWaitingWriter(const std::string& fifo)
    {
        constexpr int Looks = 500;
        constexpr int LookMs = 10;
        Child = ::fork();
        if (Child == 0)
            ::_exit(::open(fifo.c_str(), O_WRONLY) >= 0 ? 0 : 1);
        for (int look = 0; look < Looks && !InOpen(); ++look)
            ::poll(nullptr, 0, LookMs);
    }
    ~TWaitingWriter()
    {
        ::kill(Child, SIGKILL);
        ::waitpid(Child, nullptr, 0);
    }
    TWaitingWriter(const TWaitingWriter&) = delete;
    TWaitingWriter& operator=(const TWaitingWriter&) = delete;

    // Whether it still waits, a moment after whatever might have let it go.
    bool StillWaits() const
    {
        constexpr int MomentMs = 200;
        ::poll(nullptr, 0, MomentMs);
        return ::waitpid(Child, nullptr, WNOHANG) == 0;
    }

private:
    pid_t Child;

    bool InOpen() const
    {
        std::ifstream calls("/proc/" + std::to_string(Child) + "/syscall");
        long number = -1;
        return calls >> number && number == SYS_openat;
    }
};

// Anything but a regular file is looked at before it is opened, and refused unopened: opening a
// device can act on it (a serial port raises its lines), opening a FIFO wakes its writer.
TEST(LookBeforeOpen, FifoIsRefusedWithoutBeingOpened)
{
    TTestFolder folder;
    const std::string fifo = folder.MakeFifo("pipe.rom");
    const TWaitingWriter writer(fifo);
    TMachineState state = PatternedState();
    try {
        LoadProgramFile(state, fifo);
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, AccessDeniedCode);
    }
    EXPECT_TRUE(writer.StillWaits());
}

// A FIFO that bears the name of a dead save's new file is no leftover of a save: the next save
// in its folder neither opens nor removes it.
TEST(LookBeforeOpen, FifoNamedLikeALeftoverIsLeftAlone)
{
    TTestFolder folder;
    const std::string name = folder.MakeFile("prog.rom", Sequence(500));
    const std::string fifo = folder.MakeFifo(".ventrik-999999999-0.tmp");
    const TWaitingWriter writer(fifo);

    WriteRomFile(PatternedState(), name);

    EXPECT_TRUE(writer.StillWaits());
    EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{".ventrik-999999999-0.tmp", "prog.rom"}));
}

}  // namespace
