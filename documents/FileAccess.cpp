#include "FileAccess.h"

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FolderPart.h"
#include "InOutError.h"

namespace {

constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t PermissionBits = 07777;
constexpr mode_t NewFileMode = 0666;  // cut by the umask, as for any created file
constexpr int MaxLinksFollowed = 40;  // as many as the host follows in one name
constexpr uid_t SameOwner = static_cast<uid_t>(-1);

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

// Opens without ever waiting: a FIFO or a device may block an open or a read for good, so the
// open does not wait and RequireRegular refuses whatever is not a regular file.
int OpenNoWait(const std::string& name, int flags) { return ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC); }

// The status of an opened file that must be a regular one (code 5 otherwise); its descriptor
// is made blocking again for the transfer.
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

// A file that the user may not write, or that has no write permission bit at all (the
// read-only attribute, which binds root too).
bool IsReadOnly(const struct stat& st, const std::string& name)
{
    return (st.st_mode & AnyWriteBit) == 0 || ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0;
}

// The file a save replaces: `name` itself, or the final target of the symbolic links it names,
// which need not exist yet. A relative link is read from the link's own folder.
std::string FinalTarget(std::string name)
{
    for (int followed = 0;; ++followed) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return name;
            RaiseErrno(name);
        }
        if (!S_ISLNK(st.st_mode))
            return name;
        if (followed == MaxLinksFollowed)
            throw InOutErrorFromErrno(ELOOP, name);
        char link[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), link, sizeof link);
        if (length < 0)
            RaiseErrno(name);
        if (static_cast<std::size_t>(length) == sizeof link)
            throw InOutErrorFromErrno(ENAMETOOLONG, name);
        const std::string target(link, static_cast<std::size_t>(length));
        name = target.starts_with('/') ? target : FolderPart(name) + target;
    }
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

// Gives the new file the replaced file's owner and group where the user may set them (root
// always; others the group alone, where they belong to it), then its permission bits, which a
// change of owner may clear.
void KeepOwnerAndMode(int fd, const struct stat& replaced, const std::string& name)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
        if (errno != EPERM)
            RaiseErrno(name);
        if (::fchown(fd, SameOwner, replaced.st_gid) != 0 && errno != EPERM)
            RaiseErrno(name);
    }
    if (::fchmod(fd, replaced.st_mode & PermissionBits) != 0)
        RaiseErrno(name);
}

// Flushes the folder of `name` to disk, so that a rename in it survives a power cut. A folder
// the user may not read cannot be opened for that; its rename stands unflushed.
void FlushFolder(const std::string& name)
{
    const std::string folder = FolderPart(name);
    TFileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 && errno == EACCES)
        return;
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0 || dir.Close() != 0)
        RaiseErrno(name);
}

// Overwrites the existing file `name` with record and cuts it to the record's length: the way
// left where its folder refuses a new file.
void WriteInPlace(const std::string& name, std::span<const std::byte> record)
{
    TFileDescriptor file(OpenNoWait(name, O_WRONLY));
    if (file.Get() < 0)
        RaiseErrno(name);
    RequireRegular(file.Get(), name);
    WriteAll(file.Get(), record, name);
    if (::ftruncate(file.Get(), static_cast<off_t>(record.size())) != 0 || ::fsync(file.Get()) != 0
        || file.Close() != 0)
        RaiseErrno(name);
}

}  // namespace

void ReadRecord(const std::string& name, std::span<std::byte> record)
{
    TFileDescriptor file(OpenNoWait(name, O_RDWR));
    if (file.Get() < 0)
        RaiseErrno(name);
    const struct stat st = RequireRegular(file.Get(), name);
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
    const std::string target = FinalTarget(name);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        RaiseErrno(target);
    if (exists && (!S_ISREG(existing.st_mode) || IsReadOnly(existing, target)))
        throw InOutError(AccessDeniedCode);

    std::string path;
    TFileDescriptor file(CreateTemporary(target, path));
    if (file.Get() < 0 && exists && errno == EACCES) {
        WriteInPlace(target, record);
        return;
    }
    if (file.Get() < 0)
        RaiseErrno(target);
    TTemporaryName temporary(path);
    if (exists)
        KeepOwnerAndMode(file.Get(), existing, target);
    WriteAll(file.Get(), record, target);
    if (::fsync(file.Get()) != 0 || file.Close() != 0)
        RaiseErrno(target);
    if (::rename(temporary.Get().c_str(), target.c_str()) != 0)
        RaiseErrno(target);
    temporary.Keep();
    FlushFolder(target);
}
