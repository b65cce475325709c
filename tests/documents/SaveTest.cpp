// How both writers replace a file: through symbolic links to their final target, as far as the
// kernel lets the user follow them, keeping the replaced file's owner, group, permission bits,
// ACL, extended attributes and file flags, and in place where a new file would split the file
// from its hard links or lose something it had, or the folder refuses a new file or the rename,
// but the file itself may be written; a copy of the old bytes is kept until the write is done.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "InOutError.h"
#include "Namespaces.h"
#include "ReportFile.h"
#include "RomFile.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

TMachineState Program()
{
    TMachineState state{};
    auto* bytes = reinterpret_cast<Byte*>(state.ProgMem);
    for (std::size_t i = 0; i < RomSize; ++i)
        bytes[i] = static_cast<Byte>(i * 5 + 1);
    return state;
}

struct TWriter {
    const char* Title;
    void (*Write)(const std::string& name);
};

const TWriter Writers[] = {
    {"WriteRomFile", [](const std::string& name) { WriteRomFile(Program(), name); }},
    {"WriteReportFile", [](const std::string& name) { WriteReportFile(name, TReportRows{}); }},
};

// What the writer puts into a plain new file.
TBytes Written(const TWriter& writer)
{
    TTestFolder folder;
    const std::string name = folder.Path("plain");
    writer.Write(name);
    return ReadBytes(name);
}

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// A save to Name, whose links end at Target (both relative to the folder).
struct TLinkCase {
    const char* Title;
    void (*Prepare)(TTestFolder& folder);
    const char* Name;
    const char* Target;
};

const TLinkCase LinkCases[] = {
    {"LinkBesideItsTarget",
     [](TTestFolder& folder) {
         folder.MakeFile("real.rom", Sequence(500), 0640);
         folder.MakeLink("link.rom", "real.rom");
     },
     "link.rom", "real.rom"},
    // Each relative link is read from its own folder.
    {"ChainOfRelativeLinks",
     [](TTestFolder& folder) {
         fs::create_directory(folder.Path("sub"));
         fs::create_directory(folder.Path("other"));
         folder.MakeFile("other/real.rom", Sequence(500), 0600);
         folder.MakeLink("sub/second.rom", "../other/real.rom");
         folder.MakeLink("first.rom", "sub/second.rom");
     },
     "first.rom", "other/real.rom"},
    // The temporary file is made beside the target, not beside the link.
    {"AbsoluteLinkIntoAnotherFolder",
     [](TTestFolder& folder) {
         fs::create_directory(folder.Path("other"));
         folder.MakeLink("link.rom", folder.MakeFile("other/real.rom", Sequence(500), 0604));
     },
     "link.rom", "other/real.rom"},
    {"LinkToAFileNotYetMade", [](TTestFolder& folder) { folder.MakeLink("link.rom", "made.rom"); }, "link.rom",
     "made.rom"},
};

void PrintTo(const TLinkCase& c, std::ostream* os) { *os << c.Title; }

class SaveThroughLink : public testing::TestWithParam<TLinkCase> {};

TEST_P(SaveThroughLink, ReplacesTheFinalTargetAndKeepsEveryLink)
{
    const TLinkCase& c = GetParam();
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        c.Prepare(folder);
        const std::string target = folder.Path(c.Target);
        const std::optional<mode_t> mode
            = fs::exists(target) ? std::optional<mode_t>(StatOf(target).st_mode) : std::nullopt;
        auto expected = folder.Snapshot();

        writer.Write(folder.Path(c.Name));

        EXPECT_EQ(ReadBytes(target), Written(writer));
        if (mode) {
            EXPECT_EQ(StatOf(target).st_mode, *mode);
        }
        const auto after = folder.Snapshot();
        expected[target] = after.count(target) ? after.at(target) : "<missing>";
        EXPECT_EQ(after, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Save, SaveThroughLink, testing::ValuesIn(LinkCases),
                         [](const testing::TestParamInfo<TLinkCase>& info) { return info.param.Title; });

// Only root can hand a file to another user to start from; the set-user and set-group bits
// show that the bits are set after the owner, whose change clears them.
TEST(Save, KeepsTheReplacedFilesOwnerGroupAndPermissionBits)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file another owner beforehand";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        GTEST_SKIP() << "the system has no user nobody";
    for (const TWriter& writer : Writers) {
        for (mode_t mode : {0640u, 06750u}) {
            SCOPED_TRACE(std::string(writer.Title) + " mode " + std::to_string(mode));
            TTestFolder folder;
            const std::string name = folder.MakeFile("owned.rom", Sequence(10));
            ASSERT_EQ(::chown(name.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            ASSERT_EQ(::chmod(name.c_str(), mode), 0);

            writer.Write(name);

            const struct stat st = StatOf(name);
            EXPECT_EQ(st.st_uid, nobody->pw_uid);
            EXPECT_EQ(st.st_gid, nobody->pw_gid);
            EXPECT_EQ(st.st_mode & 07777, mode);
            EXPECT_EQ(ReadBytes(name), Written(writer));
        }
    }
}

// Every extended attribute of a file, the ACL among them, by name.
std::map<std::string, std::string> AttributesOf(const std::string& path)
{
    std::map<std::string, std::string> attributes;
    const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
    if (size <= 0)
        return attributes;
    std::string names(static_cast<std::size_t>(size), '\0');
    names.resize(static_cast<std::size_t>(::listxattr(path.c_str(), names.data(), names.size())));
    for (std::size_t start = 0; start < names.size(); start = names.find('\0', start) + 1) {
        const char* name = names.c_str() + start;
        std::string value(::getxattr(path.c_str(), name, nullptr, 0), '\0');
        value.resize(static_cast<std::size_t>(::getxattr(path.c_str(), name, value.data(), value.size())));
        attributes[name] = value;
    }
    return attributes;
}

// Runs setfacl with its options on path; false where it cannot set the entries.
bool SetAcl(const std::string& options, const std::string& path)
{
    return std::system(("setfacl " + options + " '" + path + "' 2>/dev/null").c_str()) == 0;
}

// A file of mode Mode with the ACL entries FileAcl (setfacl -m), in a folder with the default
// entries FolderDefault (setfacl -d -m), each file also holding an attribute of its user's own.
struct TAclCase {
    const char* Title;
    mode_t Mode;
    const char* FileAcl;        // nullptr: none
    const char* FolderDefault;  // nullptr: none
};

const TAclCase AclCases[] = {
    // Mode 600 with a user entry shows group bits rw-, the mask, which must not become the
    // owning group's own entry.
    {"NamedUserEntry", 0600, "u:nobody:rw", nullptr},
    {"GroupEntryUnderANarrowMask", 0640, "g:65534:rwx,m::r", nullptr},
    // A new file would take the folder's default entries on, which the replaced file lacks.
    {"FolderDefaultNotTakenOn", 0640, nullptr, "u:nobody:rwx"},
};

void PrintTo(const TAclCase& c, std::ostream* os) { *os << c.Title; }

class SaveKeepingAcl : public testing::TestWithParam<TAclCase> {};

TEST_P(SaveKeepingAcl, KeepsEveryEntryAttributeAndGroupRight)
{
    const TAclCase& c = GetParam();
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        const std::string name = folder.MakeFile("prog.rom", Sequence(500), c.Mode);
        if ((c.FileAcl && !SetAcl("-m " + std::string(c.FileAcl), name))
            || (c.FolderDefault && !SetAcl("-d -m " + std::string(c.FolderDefault), folder.Path(""))))
            GTEST_SKIP() << "setfacl cannot set an ACL entry in " << folder.Path("");
        if (::setxattr(name.c_str(), "user.note", "kept", 4, 0) != 0)
            GTEST_SKIP() << "no extended attributes of the user in " << folder.Path("") << ": " << std::strerror(errno);
        const auto attributes = AttributesOf(name);
        const mode_t mode = StatOf(name).st_mode;

        writer.Write(name);

        EXPECT_EQ(ReadBytes(name), Written(writer));
        EXPECT_EQ(AttributesOf(name), attributes);
        EXPECT_EQ(StatOf(name).st_mode, mode);
        EXPECT_EQ(EntriesOf(folder.Path("")), std::set<std::string>{"prog.rom"});
    }
}

INSTANTIATE_TEST_SUITE_P(Save, SaveKeepingAcl, testing::ValuesIn(AclCases),
                         [](const testing::TestParamInfo<TAclCase>& info) { return info.param.Title; });

// A second name of the file sees the saved bytes: the file is written in place, and the copy
// of its old bytes is gone once the new ones are on disk.
TEST(Save, HardLinkStaysShared)
{
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        const std::string name = folder.MakeFile("prog.rom", Sequence(500), 0640);
        const std::string other = folder.Path("other.rom");
        ASSERT_EQ(::link(name.c_str(), other.c_str()), 0);
        const ino_t inode = StatOf(name).st_ino;

        writer.Write(name);

        EXPECT_EQ(ReadBytes(other), Written(writer));
        EXPECT_EQ(StatOf(name).st_ino, inode);
        EXPECT_EQ(StatOf(name).st_nlink, 2u);
        EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"other.rom", "prog.rom"}));
    }
}

// An in-place write that fails leaves the copy of the old bytes beside the file, for the user
// to take back, and its error names it; saves tried again on a disk that stays full keep that
// one copy, and the first that succeeds removes it. A copy that cannot be made stops the save
// before the file is touched.
TEST(Save, FailedInPlaceWriteKeepsOneCopyOfTheOldBytes)
{
    constexpr rlim_t SizeLimit = 100;  // above the old file, below the record
    constexpr int Tries = 3;
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        for (const std::size_t oldSize : {50u, 500u}) {
            SCOPED_TRACE(oldSize);
            TTestFolder folder;
            const TBytes old = Sequence(oldSize);
            const std::string name = folder.MakeFile("prog.rom", old);
            ASSERT_EQ(::link(name.c_str(), folder.Path("other.rom").c_str()), 0);
            const std::string copy = ".ventrik-" + std::to_string(StatOf(name).st_ino) + ".old";
            const auto before = folder.Snapshot();

            for (int attempt = 0; attempt < Tries; ++attempt) {
                folder.LimitFileSize(SizeLimit);
                try {
                    writer.Write(name);
                    ADD_FAILURE() << "no error raised";
                } catch (const EInOutError& e) {
                    EXPECT_EQ(e.ErrorCode, DiskFullCode);
                    EXPECT_EQ(std::string(e.what()),
                              oldSize > SizeLimit ? "Disk full"
                                                  : "Disk full. Its old bytes are kept in " + copy + " beside it");
                }
                folder.RestoreLimits();
            }

            if (oldSize > SizeLimit) {
                EXPECT_EQ(folder.Snapshot(), before);
                continue;
            }
            EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{copy, "other.rom", "prog.rom"}));
            EXPECT_EQ(ReadBytes(folder.Path(copy)), old);

            writer.Write(name);
            EXPECT_EQ(ReadBytes(name), Written(writer));
            EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"other.rom", "prog.rom"}));
        }
    }
}

// Exit statuses of the child beside the error codes it passes on.
constexpr int CannotDropRoot = 254;
constexpr int OtherFailure = 255;

// Runs one write in a child process as a user without root's rights, which the folder
// permissions bind: nobody when the tests run as root, the current user otherwise. The child's
// exit status is 0 when the write succeeded, else the code of the error it raised.
int WriteAsUser(const TWriter& writer, const std::string& name, void (*limit)(TTestFolder&), TTestFolder& folder)
{
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0
            && (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0
                || ::setuid(nobody->pw_uid) != 0))
            ::_exit(CannotDropRoot);
        limit(folder);
        try {
            writer.Write(name);
            ::_exit(0);
        } catch (const EInOutError& error) {
            ::_exit(error.ErrorCode);
        } catch (...) {
            ::_exit(OtherFailure);
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return OtherFailure;
    return WEXITSTATUS(status);
}

void NoLimit(TTestFolder&) {}
void SmallFileSizeLimit(TTestFolder& folder) { folder.LimitFileSize(100); }

enum class TEffect {
    SavedInPlace,   // the same file (inode) holds the new content
    Saved,          // the file holds the new content
    Untouched,      // the folder is exactly as it was
    PartlyWritten,  // the file is left as far as the write got; no other file remains
};

// A save to "prog.rom" in a folder with FolderMode, whose mode the user has no right to change.
struct TLockedCase {
    const char* Title;
    mode_t FolderMode;
    std::optional<mode_t> FileMode;  // nothing: the file does not exist
    void (*Limit)(TTestFolder& folder);
    int Code;  // 0: no error
    TEffect Effect;
};

const TLockedCase LockedCases[] = {
    {"WritableFileInAFolderWithoutWrite", 0555, 0666, NoLimit, 0, TEffect::SavedInPlace},
    {"ReadOnlyFileInAFolderWithoutWrite", 0555, 0444, NoLimit, 5, TEffect::Untouched},
    {"NewFileInAFolderWithoutWrite", 0555, std::nullopt, NoLimit, 5, TEffect::Untouched},
    {"DiskFullWhileWritingInPlace", 0555, 0666, SmallFileSizeLimit, 101, TEffect::PartlyWritten},
    {"FolderWithoutRead", 0333, 0666, NoLimit, 0, TEffect::Saved},
};

void PrintTo(const TLockedCase& c, std::ostream* os) { *os << c.Title; }

class SaveAsUser : public testing::TestWithParam<TLockedCase> {};

TEST_P(SaveAsUser, WritesInPlaceOnlyWhereTheFolderRefusesNewFiles)
{
    const TLockedCase& c = GetParam();
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        fs::permissions(folder.Path(""), fs::perms(0711));
        const std::string locked = folder.Path("locked");
        fs::create_directory(locked);
        const std::string name = folder.Path("locked/prog.rom");
        if (c.FileMode)
            folder.MakeFile("locked/prog.rom", Sequence(500), *c.FileMode);
        const auto before = folder.Snapshot();
        const ino_t inode = c.FileMode ? StatOf(name).st_ino : 0;
        const mode_t folderMode = StatOf(locked).st_mode & 07777;

        fs::permissions(locked, fs::perms(c.FolderMode));
        const int status = WriteAsUser(writer, name, c.Limit, folder);
        fs::permissions(locked, fs::perms(folderMode));

        if (status == CannotDropRoot)
            GTEST_SKIP() << "cannot run a child process as the user nobody";
        EXPECT_EQ(status, c.Code);
        switch (c.Effect) {
        case TEffect::SavedInPlace:
            EXPECT_EQ(StatOf(name).st_ino, inode);
            [[fallthrough]];
        case TEffect::Saved:
            EXPECT_EQ(ReadBytes(name), Written(writer));
            [[fallthrough]];
        case TEffect::PartlyWritten:
            EXPECT_EQ(EntriesOf(locked), std::set<std::string>{"prog.rom"});
            break;
        case TEffect::Untouched:
            EXPECT_EQ(folder.Snapshot(), before);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Save, SaveAsUser, testing::ValuesIn(LockedCases),
                         [](const testing::TestParamInfo<TLockedCase>& info) { return info.param.Title; });

// An attribute the user may read but not set (root set it in the security namespace) would be
// lost by a new file: the file is written in place and keeps it.
TEST(Save, AttributeTheUserMayNotSetIsKeptInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set an attribute that another user may not";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        GTEST_SKIP() << "the system has no user nobody";
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        fs::permissions(folder.Path(""), fs::perms(0711));
        const std::string own = folder.Path("own");
        fs::create_directory(own);
        ASSERT_EQ(::chown(own.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        const std::string name = folder.MakeFile("own/prog.rom", Sequence(500), 0644);
        ASSERT_EQ(::chown(name.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        if (::setxattr(name.c_str(), "security.ventrik", "kept", 4, 0) != 0)
            GTEST_SKIP() << "cannot set a security attribute in " << own << ": " << std::strerror(errno);
        const auto attributes = AttributesOf(name);
        const ino_t inode = StatOf(name).st_ino;

        const int status = WriteAsUser(writer, name, NoLimit, folder);

        if (status == CannotDropRoot)
            GTEST_SKIP() << "cannot run a child process as the user nobody";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadBytes(name), Written(writer));
        EXPECT_EQ(StatOf(name).st_ino, inode);
        EXPECT_EQ(AttributesOf(name), attributes);
        EXPECT_EQ(EntriesOf(own), std::set<std::string>{"prog.rom"});
    }
}

// In a sticky folder (mode 1777) a user may write another's file but not rename over it: the
// file is written in place and stays its owner's.
TEST(Save, OthersFileInAStickyFolderIsWrittenInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as a second user over a file of another";
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        fs::permissions(folder.Path(""), fs::perms(0711));
        const std::string shared = folder.Path("shared");
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms(01777));
        const std::string name = folder.MakeFile("shared/prog.rom", Sequence(500), 0666);
        const struct stat before = StatOf(name);

        const int status = WriteAsUser(writer, name, NoLimit, folder);

        if (status == CannotDropRoot)
            GTEST_SKIP() << "cannot run a child process as the user nobody";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadBytes(name), Written(writer));
        const struct stat after = StatOf(name);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(EntriesOf(shared), std::set<std::string>{"prog.rom"});
    }
}

// The file flags (chattr) of a file or folder; nothing where its file system has none.
std::optional<unsigned> FlagsOf(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    const bool got = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return got ? std::optional<unsigned>(static_cast<unsigned>(flags)) : std::nullopt;
}

bool ChangeFlags(const std::string& path, unsigned set, unsigned clear)
{
    const std::optional<unsigned> flags = FlagsOf(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int wanted = static_cast<int>((flags.value_or(0) | set) & ~clear);
    const bool changed = flags && fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) == 0;
    if (fd >= 0)
        ::close(fd);
    return changed && (FlagsOf(path).value_or(0) & (set | clear)) == set;
}

// Flags set on a file or folder for one test and taken off again (an immutable folder would
// outlive its test folder).
class TFlagsSet {
public:
    TFlagsSet(std::string path, unsigned flags) : Path(std::move(path)), Flags(flags), Set(ChangeFlags(Path, flags, 0))
    {
    }
    ~TFlagsSet()
    {
        if (Set)
            ChangeFlags(Path, 0, Flags);
    }
    TFlagsSet(const TFlagsSet&) = delete;
    TFlagsSet& operator=(const TFlagsSet&) = delete;

    const std::string Path;
    const unsigned Flags;
    const bool Set;
};

// A file with FileFlags in a folder with FolderFlags, which the file system hands down to the
// files made in it.
struct TFlagsCase {
    const char* Title;
    unsigned FileFlags;
    unsigned FolderFlags;
};

constexpr unsigned NoDumpNoAtime = FS_NODUMP_FL | FS_NOATIME_FL;  // chattr +d +A, which any owner may set

const TFlagsCase FlagsCases[] = {
    {"FlagsOfTheFile", NoDumpNoAtime, 0},
    {"FlagsOfTheFolderNotTakenOn", 0, NoDumpNoAtime},
};

void PrintTo(const TFlagsCase& c, std::ostream* os) { *os << c.Title; }

class SaveKeepingFlags : public testing::TestWithParam<TFlagsCase> {};

TEST_P(SaveKeepingFlags, KeepsTheFilesFlagsAndNoOther)
{
    const TFlagsCase& c = GetParam();
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        const std::string name = folder.MakeFile("prog.rom", Sequence(500));
        const TFlagsSet fileFlags(name, c.FileFlags);
        const TFlagsSet folderFlags(folder.Path(""), c.FolderFlags);
        if (!fileFlags.Set || !folderFlags.Set)
            GTEST_SKIP() << "the file system of " << folder.Path("") << " has no flags no dump and no atime";

        writer.Write(name);

        EXPECT_EQ(ReadBytes(name), Written(writer));
        EXPECT_EQ(FlagsOf(name).value_or(0) & NoDumpNoAtime, c.FileFlags);
        EXPECT_EQ(EntriesOf(folder.Path("")), std::set<std::string>{"prog.rom"});
    }
}

INSTANTIATE_TEST_SUITE_P(Save, SaveKeepingFlags, testing::ValuesIn(FlagsCases),
                         [](const testing::TestParamInfo<TFlagsCase>& info) { return info.param.Title; });

// A flag that only root may set (data journalling) would be lost by a new file of another
// user: the file is written in place and keeps it.
TEST(Save, FlagTheUserMayNotSetIsKeptInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set a flag that another user may not";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        GTEST_SKIP() << "the system has no user nobody";
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        fs::permissions(folder.Path(""), fs::perms(0711));
        const std::string own = folder.Path("own");
        fs::create_directory(own);
        ASSERT_EQ(::chown(own.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        const std::string name = folder.MakeFile("own/prog.rom", Sequence(500), 0644);
        ASSERT_EQ(::chown(name.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        const TFlagsSet journalled(name, FS_JOURNAL_DATA_FL);
        if (!journalled.Set)
            GTEST_SKIP() << "the file system of " << own << " does not journal a file's data";
        const ino_t inode = StatOf(name).st_ino;

        const int status = WriteAsUser(writer, name, NoLimit, folder);

        if (status == CannotDropRoot)
            GTEST_SKIP() << "cannot run a child process as the user nobody";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadBytes(name), Written(writer));
        EXPECT_EQ(StatOf(name).st_ino, inode);
        EXPECT_EQ(FlagsOf(name).value_or(0) & FS_JOURNAL_DATA_FL, FS_JOURNAL_DATA_FL);
        EXPECT_EQ(EntriesOf(own), std::set<std::string>{"prog.rom"});
    }
}

// Attributes in the trusted namespace are listed to root alone; a save by root keeps them.
TEST(Save, TrustedAttributeIsKeptWhenRootSaves)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set a trusted attribute";
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        const std::string name = folder.MakeFile("prog.rom", Sequence(500));
        if (::setxattr(name.c_str(), "trusted.ventrik", "kept", 4, 0) != 0)
            GTEST_SKIP() << "cannot set a trusted attribute in " << folder.Path("") << ": " << std::strerror(errno);
        const auto attributes = AttributesOf(name);

        writer.Write(name);

        EXPECT_EQ(ReadBytes(name), Written(writer));
        EXPECT_EQ(AttributesOf(name), attributes);
        EXPECT_EQ(EntriesOf(folder.Path("")), std::set<std::string>{"prog.rom"});
    }
}

// A folder that refuses new files by its immutable flag (chattr +i, EPERM) rather than by its
// permissions: a file the user may write is written in place; a new file is refused.
TEST(Save, ImmutableFolderTakesAWriteInPlace)
{
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        const std::string locked = folder.Path("locked");
        fs::create_directory(locked);
        const std::string name = folder.MakeFile("locked/prog.rom", Sequence(500), 0644);
        const ino_t inode = StatOf(name).st_ino;
        const TFlagsSet immutable(locked, FS_IMMUTABLE_FL);
        if (!immutable.Set)
            GTEST_SKIP() << "cannot make " << locked << " immutable (needs root, and a file system with the flag)";

        writer.Write(name);
        EXPECT_EQ(ReadBytes(name), Written(writer));
        EXPECT_EQ(StatOf(name).st_ino, inode);

        try {
            writer.Write(folder.Path("locked/new.rom"));
            ADD_FAILURE() << "a new file was made in an immutable folder";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, AccessDeniedCode);
        }
        EXPECT_EQ(EntriesOf(locked), std::set<std::string>{"prog.rom"});
    }
}

// In a user namespace (a rootless container, a sandboxed application) an owner or group from
// outside it has no number there and cannot be given to a new file: the file is written in
// place and keeps them.
TEST(Save, OwnerWithoutANumberInTheUserNamespaceIsKeptInPlace)
{
    const passwd* nobody = ::getpwnam("nobody");
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const auto otherGroup = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
    if (::geteuid() == 0 ? nobody == nullptr : otherGroup == groups.end())
        GTEST_SKIP() << "needs root and the user nobody, or a user in a second group, for an owner from outside";
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        const std::string name = folder.MakeFile("prog.rom", Sequence(500), 0666);
        const bool root = ::geteuid() == 0;
        ASSERT_EQ(
            ::chown(name.c_str(), root ? nobody->pw_uid : static_cast<uid_t>(-1), root ? nobody->pw_gid : *otherGroup),
            0);
        const struct stat before = StatOf(name);

        const int status = RunInNamespaces(true, false, [&] {
            try {
                writer.Write(name);
                return 0;
            } catch (const EInOutError& error) {
                return error.ErrorCode;
            }
        });

        if (status == NamespacesRefused)
            GTEST_SKIP() << "this machine does not let the test make a user namespace";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadBytes(name), Written(writer));
        const struct stat after = StatOf(name);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(EntriesOf(folder.Path("")), std::set<std::string>{"prog.rom"});
    }
}

// The kernel's rule for symbolic links in a sticky folder that anyone may write (/tmp):
// fs.protected_symlinks, switched on for one test and put back as it was.
class TProtectedSymlinks {
public:
    TProtectedSymlinks() : Saved(ReadText(Setting)), On(!Saved.empty() && Write("1\n") && ReadText(Setting) == "1\n") {}
    ~TProtectedSymlinks()
    {
        if (!Saved.empty())
            Write(Saved);
    }
    TProtectedSymlinks(const TProtectedSymlinks&) = delete;
    TProtectedSymlinks& operator=(const TProtectedSymlinks&) = delete;

    bool IsOn() const { return On; }

private:
    static constexpr const char* Setting = "/proc/sys/fs/protected_symlinks";
    const std::string Saved;
    const bool On;

    static bool Write(const std::string& value)
    {
        std::ofstream out(Setting);
        out << value;
        out.close();
        return !out.fail();
    }
};

// A link in the sticky folder "shared" (mode 1777) to victim.rom beside it, and whether the
// save through it writes the victim or is refused as every other program of the user is.
struct TPlantedLinkCase {
    const char* Title;
    bool PlantedByAnotherUser;
    bool VictimExists;
};

const TPlantedLinkCase PlantedLinkCases[] = {
    {"AnotherUsersLink", true, true},
    {"AnotherUsersLinkToAFileNotYetMade", true, false},
    {"TheSaversOwnLink", false, true},
};

void PrintTo(const TPlantedLinkCase& c, std::ostream* os) { *os << c.Title; }

class SaveThroughStickyFolderLink : public testing::TestWithParam<TPlantedLinkCase> {};

TEST_P(SaveThroughStickyFolderLink, FollowsOnlyAsTheKernelLetsTheUser)
{
    const TPlantedLinkCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to plant a link as another user and to set fs.protected_symlinks";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        GTEST_SKIP() << "the system has no user nobody";
    const TProtectedSymlinks protection;
    if (!protection.IsOn())
        GTEST_SKIP() << "cannot set fs.protected_symlinks on this machine";
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Title);
        TTestFolder folder;
        fs::permissions(folder.Path(""), fs::perms(0755));
        const std::string shared = folder.Path("shared");
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms(01777));
        const std::string victim = folder.Path("victim.rom");
        if (c.VictimExists)
            folder.MakeFile("victim.rom", Sequence(500), 0644);
        const std::string link = folder.MakeLink("shared/trap.rom", victim);
        if (c.PlantedByAnotherUser) {
            ASSERT_EQ(::lchown(link.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        const auto before = folder.Snapshot();

        int code = 0;
        try {
            writer.Write(link);
        } catch (const EInOutError& e) {
            code = e.ErrorCode;
        }

        if (c.PlantedByAnotherUser) {
            EXPECT_EQ(code, AccessDeniedCode);
            EXPECT_EQ(folder.Snapshot(), before);
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(ReadBytes(victim), Written(writer));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Save, SaveThroughStickyFolderLink, testing::ValuesIn(PlantedLinkCases),
                         [](const testing::TestParamInfo<TPlantedLinkCase>& info) { return info.param.Title; });

}  // namespace
