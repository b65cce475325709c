/*
 * Regular files are opened in two steps. OpenRegular takes the name as a path alone through
 * OpenPath, uses fstat to refuse anything but a regular file, and only then opens it for its bytes
 * through Reopen. On Linux, Reopen goes through /proc/self/fd. Where that entry is missing, and on
 * other hosts, ReopenByName opens the name again and compares device and inode, so a file swapped
 * in meanwhile is refused with code 5. WriteAll loops until every byte is out, FlushAndClose syncs
 * before closing, and RaiseErrno turns every host failure into an error.
 */
#include "FileSteps.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>

#include "InOutError.h"

namespace {

constexpr int ReopenFlags = O_CLOEXEC | O_NOCTTY;

// Inode numbers repeat across file systems, so both device and inode must match.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens `name` again by name, without waiting, where the file looked at cannot be opened through
// its path descriptor; -1 with errno, or code 5 where the name now holds another file.
int ReopenByName(int path, const std::string& name, int flags)
{
    struct stat looked {};
    // The looked-at file's status is taken before the open, so the comparison below catches a name
    // that changed in between.
    if (::fstat(path, &looked) != 0)
        RaiseErrno(name);
    // O_NONBLOCK is added whatever flags asks, so opening a FIFO with no writer does not wait.
    TFileDescriptor file(::open(name.c_str(), flags | O_NONBLOCK | ReopenFlags));
    if (file.Get() < 0)
        return -1;
    struct stat opened {};
    if (::fstat(file.Get(), &opened) != 0)
        RaiseErrno(name);
    if (!SameFile(looked, opened))
        throw InOutError(AccessDeniedCode);
    // Non-blocking mode is taken off again unless the caller asked for it, so later reads and
    // writes wait as usual.
    if (!(flags & O_NONBLOCK) && ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK) != 0)
        RaiseErrno(name);
    // Release keeps the destructor from closing the descriptor the caller now owns.
    return file.Release();
}

}  // namespace

// errno is read when this runs, so it must be called straight after the failing call.
void RaiseErrno(const std::string& name) { throw InOutErrorFromErrno(errno, name); }

#ifdef __linux__

int OpenPath(const std::string& name, int flags)
{
    // Only O_NOFOLLOW is taken from flags here; the access mode and other flags apply at Reopen.
    return ::open(name.c_str(), O_PATH | O_CLOEXEC | (flags & O_NOFOLLOW));
}

int Reopen(int path, const std::string& name, int flags)
{
    // Through the process's own view of its descriptors; where that is not mounted, by name.
    const int fd = ::open(("/proc/self/fd/" + std::to_string(path)).c_str(), (flags & ~O_NOFOLLOW) | ReopenFlags);
    // Any failure other than ENOENT, such as a refused permission, is returned as it is; only a
    // missing /proc entry falls back to opening by name.
    if (fd >= 0 || errno != ENOENT)
        return fd;
    return ReopenByName(path, name, flags);
}

#else

int OpenPath(const std::string& name, int flags)
{
    return ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (flags & O_NOFOLLOW));
}

int Reopen(int path, const std::string& name, int flags) { return ReopenByName(path, name, flags); }

#endif

int OpenRegular(const std::string& name, int flags)
{
    const TFileDescriptor path(OpenPath(name, flags));
    if (path.Get() < 0)
        return -1;
    struct stat st {};
    if (::fstat(path.Get(), &st) != 0)
        RaiseErrno(name);
    // A FIFO, device, socket or folder is refused here, before anything opens it for its bytes.
    if (!S_ISREG(st.st_mode))
        throw InOutError(AccessDeniedCode);
    // The path descriptor stays open through Reopen and is closed when `path` leaves scope.
    return Reopen(path.Get(), name, flags);
}

void WriteAll(int fd, std::span<const std::byte> bytes, const std::string& name)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A full non-blocking descriptor is waited for with poll, with no timeout, and the write
        // is retried; an interrupted poll just loops.
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd writable{fd, POLLOUT, 0};
            if (::poll(&writable, 1, -1) < 0 && errno != EINTR)
                RaiseErrno(name);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            RaiseErrno(name);
        // Without this, a write that keeps returning 0 would loop forever.
        if (written == 0)
            throw InOutError(DiskFullCode);
        // If 4 of 10 bytes were written, the next round writes the remaining 6.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void FlushAndClose(TFileDescriptor& file, const std::string& name)
{
    // When fsync fails, close is skipped and the destructor closes instead; a failing close raises
    // too.
    if (::fsync(file.Get()) != 0 || file.Close() != 0)
        RaiseErrno(name);
}
