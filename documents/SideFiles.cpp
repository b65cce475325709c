#include "SideFiles.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "FileSteps.h"

namespace {

constexpr std::string_view Prefix = ".ventrik-";
constexpr std::string_view Suffixes[] = {".tmp", ".old"};  // by TSideFile

std::string_view SuffixOf(TSideFile kind) { return Suffixes[static_cast<int>(kind)]; }

std::string NextName(const std::string& folder, TSideFile kind)
{
    static unsigned counter = 0;
    return folder + std::string(Prefix) + std::to_string(::getpid()) + '-' + std::to_string(counter++)
           + std::string(SuffixOf(kind));
}

// The process number in a new-bytes file's name; 0 for any other name.
pid_t NewBytesOwner(std::string_view name)
{
    const std::string_view suffix = SuffixOf(TSideFile::NewBytes);
    if (!name.starts_with(Prefix) || !name.ends_with(suffix))
        return 0;
    name = name.substr(Prefix.size(), name.size() - Prefix.size() - suffix.size());
    const char* const end = name.data() + name.size();
    pid_t pid = 0;
    unsigned count = 0;
    const auto [dash, pidError] = std::from_chars(name.data(), end, pid);
    if (pidError != std::errc() || pid <= 0 || dash == end || *dash != '-')
        return 0;
    const auto [last, countError] = std::from_chars(dash + 1, end, count);
    return countError == std::errc() && last == end ? pid : 0;
}

bool IsGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

int CreateSideFile(const std::string& folder, TSideFile kind, mode_t mode, std::string& path)
{
    for (;;) {
        path = NextName(folder, kind);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

void NameSideFile(int fd, const std::string& folder, std::string& path)
{
    // Through the process's own view of its descriptors, which any user may link from; where
    // that is not mounted, by the descriptor itself.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (;;) {
        path = NextName(folder, TSideFile::NewBytes);
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT)
            linked = ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
        if (linked == 0)
            return;
        if (errno != EEXIST)
            RaiseErrno(path);
    }
}

void RemoveLeftovers(const std::string& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const pid_t owner = NewBytesOwner(entry->d_name);
        if (owner != 0 && IsGone(owner))
            ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
    }
}
