#include "SideFiles.h"

#include <cerrno>
#include <charconv>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Errors.h"
#include "FileSteps.h"

namespace {

constexpr std::string_view Prefix = ".ventrik-";
constexpr std::string_view NewBytesSuffix = ".tmp";
constexpr std::string_view OldBytesSuffix = ".old";

std::string NextName(const std::string& folder)
{
    static unsigned counter = 0;
    return folder + std::string(Prefix) + std::to_string(::getpid()) + '-' + std::to_string(counter++)
           + std::string(NewBytesSuffix);
}

// Whether name is a new-bytes file's: the prefix, two numbers joined by "-", the suffix.
bool IsNewBytesName(std::string_view name)
{
    if (!name.starts_with(Prefix) || !name.ends_with(NewBytesSuffix))
        return false;
    name = name.substr(Prefix.size(), name.size() - Prefix.size() - NewBytesSuffix.size());
    const char* const end = name.data() + name.size();
    unsigned long pid = 0;
    unsigned long count = 0;
    const auto [dash, pidError] = std::from_chars(name.data(), end, pid);
    if (pidError != std::errc() || dash == end || *dash != '-')
        return false;
    const auto [last, countError] = std::from_chars(dash + 1, end, count);
    return countError == std::errc() && last == end;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the descriptor still holds the file that `path` names.
bool StillNamed(int fd, int folder, const char* path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::fstatat(folder, path, &named, AT_SYMLINK_NOFOLLOW) == 0
           && SameFile(held, named);
}

// Removes the new-bytes file `name` of folder if no live save holds it: it is taken as a path
// first, so that nothing but a regular file is opened, and removed only while this process
// holds the lock that a live save would hold, and only if the name still holds that file.
void RemoveIfUnheld(int folder, const std::string& folderName, const char* name)
{
    const std::string path = folderName + name;
    try {
        TFileDescriptor file(OpenRegular(path, O_RDONLY | O_NOFOLLOW));
        if (file.Get() < 0 && errno == EACCES)
            file.Reset(OpenRegular(path, O_WRONLY | O_NOFOLLOW));
        if (file.Get() >= 0 && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && StillNamed(file.Get(), folder, name))
            ::unlinkat(folder, name, 0);
    } catch (const EInOutError&) {
        // Not a regular file, or another file meanwhile: not a leftover of a save.
    }
}

}  // namespace

int CreateNewBytesFile(const std::string& folder, mode_t mode, std::string& path)
{
    for (;;) {
        path = NextName(folder);
        TFileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (file.Get() < 0 && errno == EEXIST)
            continue;
        if (file.Get() < 0)
            return -1;
        // A sweep may have taken the file for a leftover between its making and its lock, and
        // removed it; then it is made again under a new name.
        const int locked = ::flock(file.Get(), LOCK_EX | LOCK_NB);
        if ((locked == 0 || errno != EWOULDBLOCK) && StillNamed(file.Get(), AT_FDCWD, path.c_str()))
            return file.Release();
    }
}

void LockNewBytes(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

bool NameUnnamedFile(int fd, const std::string& path)
{
    // Through the process's own view of its descriptors, which any user may link from; where
    // that is not mounted, by the descriptor itself.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    if (linked != 0 && errno == ENOENT)
        linked = ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
    if (linked == 0)
        return true;
    if (errno != EEXIST)
        RaiseErrno(path);
    return false;
}

void NameNewBytesFile(int fd, const std::string& folder, std::string& path)
{
    do
        path = NextName(folder);
    while (!NameUnnamedFile(fd, path));
}

std::string OldBytesName(const std::string& folder, ino_t inode)
{
    return folder + std::string(Prefix) + std::to_string(inode) + std::string(OldBytesSuffix);
}

void RemoveLeftovers(const std::string& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get()))
        if (IsNewBytesName(entry->d_name))
            RemoveIfUnheld(::dirfd(dir.get()), folder, entry->d_name);
}
