/*
 * Creates a save's new file in the target's folder, unnamed through O_TMPFILE where the host
 * allows it, otherwise as a locked named side file. The constructor runs first, and Made must be
 * checked before use. Replace then renames the file over the target, or Publish links it under a
 * new name; both flush to disk before naming.
 */
#include "NewFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

#include "FolderPart.h"
#include "SideFiles.h"

namespace {

// The errors of a host or file system without unnamed files.
bool UnnamedUnsupported(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

}  // namespace

TNewFile::TNewFile(const std::string& target, mode_t mode) : Folder(FolderPart(target))
{
    // An empty folder part stands for the current directory.
    File.Reset(::open(Folder.empty() ? "." : Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (Made()) {
        LockNewBytes(File.Get());
    } else if (UnnamedUnsupported(errno)) {
        std::string path;
        File.Reset(CreateNewBytesFile(Folder, mode, path));
        if (Made())
            Name.Set(path);
    }
    if (!Made())
        CreateError = errno;
}

bool TNewFile::Replace(const std::string& target)
{
    if (::fsync(File.Get()) != 0)
        RaiseErrno(target);
    // An unnamed file first gets a side-file name, because rename needs a path to move.
    if (Name.Get().empty()) {
        std::string path;
        NameNewBytesFile(File.Get(), Folder, path);
        Name.Set(path);
    }
    // The file stays open, and so locked, until it has its final name.
    if (::rename(Name.Get().c_str(), target.c_str()) != 0) {
        if (errno != EPERM)
            RaiseErrno(target);
        return false;
    }
    Name.Keep();
    if (File.Close() != 0)
        RaiseErrno(target);
    return true;
}

bool TNewFile::Publish(const std::string& name)
{
    if (::fsync(File.Get()) != 0)
        RaiseErrno(name);
    if (Name.Get().empty())
        return NameUnnamedFile(File.Get(), name);
    if (::link(Name.Get().c_str(), name.c_str()) == 0)
        return true;
    if (errno != EEXIST)
        RaiseErrno(name);
    return false;
}
