#include "FileAccess.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FolderPart.h"
#include "InOutError.h"

namespace {

constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t NewFileMode = 0666;  // cut by the umask, as for any created file

// An open descriptor, closed when it goes out of scope unless Close has already run.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : Fd(fd) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    ~TFileDescriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }

    int Get() const { return Fd; }

    // Closes now and returns close's result.
    int Close() { return ::close(std::exchange(Fd, -1)); }

private:
    int Fd;
};

// A created temporary file's name, removed when it goes out of scope unless Keep has run.
class TTemporaryName {
public:
    explicit TTemporaryName(std::string path) : Path(std::move(path)) {}
    TTemporaryName(const TTemporaryName&) = delete;
    TTemporaryName& operator=(const TTemporaryName&) = delete;
    ~TTemporaryName()
    {
        if (!Path.empty())
            ::unlink(Path.c_str());
    }

    const std::string& Get() const { return Path; }
    void Keep() { Path.clear(); }

private:
    std::string Path;
};

[[noreturn]] void RaiseErrno(const std::string& name) { throw InOutErrorFromErrno(errno, name); }

// A file that the user may not write, or that has no write permission bit at all (the
// read-only attribute, which binds root too).
bool IsReadOnly(const struct stat& st, const std::string& name)
{
    return (st.st_mode & AnyWriteBit) == 0 || ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0;
}

// Creates a new, empty temporary file beside `name`; O_EXCL makes a name of another run's
// leftover file unusable rather than shared.
int CreateTemporary(const std::string& name, std::string& path)
{
    static unsigned counter = 0;
    const std::string prefix = FolderPart(name) + ".ventrik-" + std::to_string(::getpid()) + "-";
    for (;;) {
        path = prefix + std::to_string(counter++) + ".tmp";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

void WriteAll(int fd, std::span<const std::byte> record, const std::string& name)
{
    while (!record.empty()) {
        const ssize_t written = ::write(fd, record.data(), record.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            RaiseErrno(name);
        if (written == 0)
            throw InOutError(DiskFullCode);
        record = record.subspan(static_cast<std::size_t>(written));
    }
}

}  // namespace

void ReadRecord(const std::string& name, std::span<std::byte> record)
{
    TFileDescriptor file(::open(name.c_str(), O_RDWR | O_CLOEXEC));
    if (file.Get() < 0)
        RaiseErrno(name);
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0)
        RaiseErrno(name);
    if ((st.st_mode & AnyWriteBit) == 0)  // the read-only attribute, which binds root too
        throw InOutError(AccessDeniedCode);
    while (!record.empty()) {
        const ssize_t got = ::read(file.Get(), record.data(), record.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            RaiseErrno(name);
        if (got == 0)
            throw InOutError(ReadBeyondEndCode);
        record = record.subspan(static_cast<std::size_t>(got));
    }
    if (file.Close() != 0)
        RaiseErrno(name);
}

void ReplaceFile(const std::string& name, std::span<const std::byte> record)
{
    struct stat target {};
    const bool exists = ::stat(name.c_str(), &target) == 0;
    if (!exists && errno != ENOENT)
        RaiseErrno(name);
    if (exists && (S_ISDIR(target.st_mode) || IsReadOnly(target, name)))
        throw InOutError(AccessDeniedCode);

    std::string path;
    TFileDescriptor file(CreateTemporary(name, path));
    if (file.Get() < 0)
        RaiseErrno(name);
    TTemporaryName temporary(path);
    if (exists && ::fchmod(file.Get(), target.st_mode & 07777) != 0)
        RaiseErrno(name);
    WriteAll(file.Get(), record, name);
    if (::fsync(file.Get()) != 0 || file.Close() != 0)
        RaiseErrno(name);
    if (::rename(temporary.Get().c_str(), name.c_str()) != 0)
        RaiseErrno(name);
    temporary.Keep();
}
