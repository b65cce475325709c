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
constexpr mode_t OldBytesMode = 0600;  // the old bytes are the user's alone until taken back
constexpr int MaxLinksFollowed = 40;   // as many as the host follows in one name
constexpr std::size_t CopyChunk = 1 << 16;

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
// its offset, and flushes the copy.
void CopyBytes(int from, TFileDescriptor& to, const std::string& name)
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
        WriteAll(to.Get(), std::span(chunk).first(static_cast<std::size_t>(got)), name);
        offset += got;
    }
    FlushAndClose(to, name);
}

// Overwrites the existing file `name` with record and cuts it to the record's length, as
// careful editors do where a new file will not do: the file keeps its inode, and with it its
// hard links, owner and everything else. A copy of its old bytes is first made and flushed
// beside it (an old-bytes side file, SideFiles.h), its name too, and removed once the new
// bytes are on disk; where the folder refuses new files, or the user may not read the file, no
// copy can be made and the file is written without one.
void WriteInPlace(const std::string& name, std::span<const std::byte> record)
{
    TFileDescriptor file(OpenNoWait(name, O_RDWR | O_NOFOLLOW));
    const bool readable = file.Get() >= 0;
    if (!readable && errno == EACCES)
        file.Reset(OpenNoWait(name, O_WRONLY | O_NOFOLLOW));
    if (file.Get() < 0)
        RaiseErrno(name);
    RequireRegular(file.Get(), name);

    TMadeName copyName;
    if (readable) {
        std::string path;
        TFileDescriptor copy(CreateSideFile(FolderPart(name), TSideFile::OldBytes, OldBytesMode, path));
        if (copy.Get() < 0 && errno != EACCES)
            RaiseErrno(name);
        if (copy.Get() >= 0) {
            copyName.Set(path);
            CopyBytes(file.Get(), copy, name);
            FlushFolder(path);
        }
    }
    // From here on the copy is all that holds the old bytes until the new ones are on disk.
    const std::string copyPath = copyName.Get();
    copyName.Keep();
    WriteAll(file.Get(), record, name);
    if (::ftruncate(file.Get(), static_cast<off_t>(record.size())) != 0)
        RaiseErrno(name);
    FlushAndClose(file, name);
    if (!copyPath.empty())
        ::unlink(copyPath.c_str());
}

// Saves through a new file renamed over the target. False, with the target untouched and the
// new file gone, where the target is to be written in place instead.
bool ReplaceThroughNewFile(const std::string& target, const struct stat* existing, std::span<const std::byte> record)
{
    // Another hard link would keep the old bytes, split from the saved file.
    if (existing && existing->st_nlink > 1)
        return false;
    TNewFile file(target);
    if (!file.Made()) {
        if (existing && file.Error() == EACCES)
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
    return true;
}

}  // namespace

void ReadRecord(const std::string& name, std::span<std::byte> record)
{
    TFileDescriptor file(OpenNoWait(name, O_RDONLY));
    if (file.Get() < 0)
        RaiseErrno(name);
    RequireRegular(file.Get(), name);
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
