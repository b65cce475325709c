// Every row of the I/O error table, each produced by its real cause, for the reader and for
// both writers; a failed read leaves the machine as it was, a failed write the folder as it was.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "Errors.h"
#include "ReportFile.h"
#include "RomFile.h"
#include "TestFolder.h"

namespace {

struct TFailureCase {
    const char* Title;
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

void NoLimit(TTestFolder&) {}
void NoDescriptors(TTestFolder& folder) { folder.LimitOpenFiles(); }
void SmallFileSizeLimit(TTestFolder& folder) { folder.LimitFileSize(100); }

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

INSTANTIATE_TEST_SUITE_P(IoErrorTable, ReadFailure,
    testing::Values(
        TFailureCase{"MissingFile", MissingFile, NoLimit, 2, "File not found"},
        TFailureCase{"MissingFolder", MissingFolder, NoLimit, 3, "Invalid filename"},
        TFailureCase{"FileAsFolder", FileAsFolder, NoLimit, 3, "Invalid filename"},
        TFailureCase{"NoDescriptors", ExistingFile, NoDescriptors, 4, "Too many open files"},
        TFailureCase{"ReadOnlyFile", ReadOnlyFile, NoLimit, 5, "File access denied"},
        TFailureCase{"FolderAsName", FolderAsName, NoLimit, 5, "File access denied"},
        TFailureCase{"EmptyFile", EmptyFile, NoLimit, 100, "Read beyond end of file"},
        TFailureCase{"ShortFile", ShortFile, NoLimit, 100, "Read beyond end of file"},
        TFailureCase{"SymlinkLoop", SymlinkLoop, NoLimit, ELOOP, OtherError(ELOOP)},
        TFailureCase{"NameTooLong", NameTooLong, NoLimit, ENAMETOOLONG, OtherError(ENAMETOOLONG)}),
    CaseName);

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

INSTANTIATE_TEST_SUITE_P(IoErrorTable, WriteFailure,
    testing::Values(
        TFailureCase{"MissingFolder", MissingFolder, NoLimit, 3, "Invalid filename"},
        TFailureCase{"FileAsFolder", FileAsFolder, NoLimit, 3, "Invalid filename"},
        TFailureCase{"NoDescriptors", ExistingFile, NoDescriptors, 4, "Too many open files"},
        TFailureCase{"ReadOnlyFile", ReadOnlyFile, NoLimit, 5, "File access denied"},
        TFailureCase{"FolderAsName", FolderAsName, NoLimit, 5, "File access denied"},
        TFailureCase{"FileSizeLimit", ExistingFile, SmallFileSizeLimit, 101, "Disk full"},
        TFailureCase{"SymlinkLoop", SymlinkLoop, NoLimit, ELOOP, OtherError(ELOOP)},
        TFailureCase{"NameTooLong", NameTooLong, NoLimit, ENAMETOOLONG, OtherError(ENAMETOOLONG)}),
    CaseName);

}  // namespace
