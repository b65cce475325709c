#include "FileAccess.h"

#include <array>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileAttributes.h"
#include "FileSteps.h"
#include "FolderPart.h"
#include "InOutError.h"
#include "NewFile.h"
#include "SideFiles.h"

namespace {

constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t NewFileMode = 0666;   // cut by the umask, as for any created file
constexpr mode_t OldBytesMode = 0600;  // the old bytes are the user's alone until taken back
constexpr int MaxLinksFollowed = 40;   // as many as the host follows in one name
constexpr std::size_t CopyChunk = 1 << 16;

// A file that the user may not write, or that has no write permission bit at all (the
// read-only attribute, which binds root too).
bool IsReadOnly(const struct stat& st, const std::string& name)
{
    return (st.st_mode & AnyWriteBit) == 0 || ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0;
}

// Whether the kernel lets this user follow the symbolic link `name`: in a sticky folder that
// anyone may write (/tmp), a link that another user planted is refused (fs.protected_symlinks),
// as it is to every other program the user runs. A link whose target does not exist yet is
// followed as far as it goes.
void RequireMayFollow(const std::string& name)
{
    const TFileDescriptor path(OpenPath(name, 0));
    if (path.Get() < 0 && errno != ENOENT && errno != ENOTDIR)
        RaiseErrno(name);
}

// The file a save replaces: `name` itself, or the final target of the symbolic links it names,
// which need not exist yet. A relative link is read from the link's own folder. A link is
// followed only where the kernel lets the user follow it.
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
        RequireMayFollow(name);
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

// Copies every byte of the open file `from` into `to`, reading from its start without moving
// its offset.
void CopyBytes(int from, int to, const std::string& name)
{
    std::array<std::byte, CopyChunk> chunk;
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(from, chunk.data(), chunk.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            RaiseErrno(name);
        if (got == 0)
            break;
        WriteAll(to, std::span(chunk).first(static_cast<std::size_t>(got)), name);
        offset += got;
    }
}

// The errors of a folder that refuses new files: its permissions (EACCES), or an immutable
// folder (EPERM).
bool RefusesNewFiles(int err) { return err == EACCES || err == EPERM; }

// Where the user may find the copy of the old bytes: its name, beside the file.
std::string KeptCopyNote(const std::string& copy)
{
    return ". Its old bytes are kept in " + copy.substr(FolderPart(copy).size()) + " beside it";
}

// Makes the copy of the old bytes of the open file `file` (status st) beside it, under the
// file's one old-bytes name, and returns that name. The copy is flushed to disk before it gets
// that name, so a copy under it is always whole. One made by an earlier save that did not
// succeed is kept as it is: it holds the bytes from before that save, the file may not. Empty
// where the folder refuses new files: the file is then written without a copy.
std::string KeepOldBytes(int file, const struct stat& st, const std::string& name)
{
    const std::string copyName = OldBytesName(FolderPart(name), st.st_ino);
    struct stat earlier {};
    if (::lstat(copyName.c_str(), &earlier) == 0) {
        if (!S_ISREG(earlier.st_mode))
            throw InOutErrorFromErrno(EEXIST, name);
        return copyName;
    }
    TNewFile copy(copyName, OldBytesMode);
    if (!copy.Made()) {
        if (RefusesNewFiles(copy.Error()))
            return {};
        throw InOutErrorFromErrno(copy.Error(), name);
    }
    if (::fchmod(copy.Get(), OldBytesMode) != 0)
        RaiseErrno(name);
    CopyBytes(file, copy.Get(), name);
    copy.Publish(copyName);
    FlushFolder(copyName);
    return copyName;
}

// Overwrites the existing file `name` with record and cuts it to the record's length, as
// careful editors do where a new file will not do: the file keeps its inode, and with it its
// hard links, owner and everything else. A copy of its old bytes is first made beside it
// (KeepOldBytes) and removed once the new bytes are on disk; a failure after that names the
// copy. Where the folder refuses new files, or the user may not read the file, no copy can be
// made and the file is written without one.
void WriteInPlace(const std::string& name, std::span<const std::byte> record)
{
    TFileDescriptor file(OpenRegular(name, O_RDWR | O_NOFOLLOW));
    const bool readable = file.Get() >= 0;
    if (!readable && errno == EACCES)
        file.Reset(OpenRegular(name, O_WRONLY | O_NOFOLLOW));
    if (file.Get() < 0)
        RaiseErrno(name);
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0)
        RaiseErrno(name);

    const std::string copyName
        = readable ? KeepOldBytes(file.Get(), st, name) : OldBytesName(FolderPart(name), st.st_ino);
    try {
        WriteAll(file.Get(), record, name);
        if (::ftruncate(file.Get(), static_cast<off_t>(record.size())) != 0)
            RaiseErrno(name);
        FlushAndClose(file, name);
    } catch (const EInOutError& error) {
        struct stat copy {};
        if (copyName.empty() || ::lstat(copyName.c_str(), &copy) != 0)
            throw;
        throw EInOutError(error.ErrorCode, error.what() + KeptCopyNote(copyName));
    }
    if (!copyName.empty())
        ::unlink(copyName.c_str());
}

// Saves through a new file renamed over the target. False, with the target untouched and the
// new file gone, where the target is to be written in place instead.
bool ReplaceThroughNewFile(const std::string& target, const struct stat* existing, std::span<const std::byte> record)
{
    // Another hard link would keep the old bytes, split from the saved file.
    if (existing && existing->st_nlink > 1)
        return false;
    TNewFile file(target, NewFileMode);
    if (!file.Made()) {
        if (existing && RefusesNewFiles(file.Error()))
            return false;
        throw InOutErrorFromErrno(file.Error(), target);
    }
    if (existing && !KeepAttributes(file.Get(), target, *existing))
        return false;
    WriteAll(file.Get(), record, target);
    if (!file.Replace(target)) {
        if (!existing)
            throw InOutErrorFromErrno(EPERM, target);
        return false;
    }
    FlushFolder(target);
    // The copy an earlier in-place save of this file left is of no more use.
    if (existing)
        ::unlink(OldBytesName(FolderPart(target), existing->st_ino).c_str());
    return true;
}

}  // namespace

void ReadRecord(const std::string& name, std::span<std::byte> record)
{
    TFileDescriptor file(OpenRegular(name, O_RDONLY));
    if (file.Get() < 0)
        RaiseErrno(name);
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
    RemoveLeftovers(FolderPart(target));
    if (!ReplaceThroughNewFile(target, exists ? &existing : nullptr, record))
        WriteInPlace(target, record);
}
