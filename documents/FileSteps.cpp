#include "FileSteps.h"

#include <cerrno>

#include <fcntl.h>

#include "InOutError.h"

void RaiseErrno(const std::string& name) { throw InOutErrorFromErrno(errno, name); }

int OpenNoWait(const std::string& name, int flags) { return ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC); }

struct stat RequireRegular(int fd, const std::string& name)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        RaiseErrno(name);
    if (!S_ISREG(st.st_mode))
        throw InOutError(AccessDeniedCode);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        RaiseErrno(name);
    return st;
}

void WriteAll(int fd, std::span<const std::byte> bytes, const std::string& name)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            RaiseErrno(name);
        if (written == 0)
            throw InOutError(DiskFullCode);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void FlushAndClose(TFileDescriptor& file, const std::string& name)
{
    if (::fsync(file.Get()) != 0 || file.Close() != 0)
        RaiseErrno(name);
}
