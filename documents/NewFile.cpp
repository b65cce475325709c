#include "NewFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

#include "FolderPart.h"
#include "SideFiles.h"

namespace {

constexpr mode_t NewFileMode = 0666;  // cut by the umask, as for any created file

// The errors of a host or file system without unnamed files.
bool UnnamedUnsupported(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

}  // namespace

TNewFile::TNewFile(const std::string& target) : Folder(FolderPart(target))
{
    File.Reset(::open(Folder.empty() ? "." : Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, NewFileMode));
    if (!Made() && UnnamedUnsupported(errno)) {
        std::string path;
        File.Reset(CreateSideFile(Folder, TSideFile::NewBytes, NewFileMode, path));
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
    if (Name.Get().empty()) {
        std::string path;
        NameSideFile(File.Get(), Folder, path);
        Name.Set(path);
    }
    if (File.Close() != 0)
        RaiseErrno(target);
    if (::rename(Name.Get().c_str(), target.c_str()) != 0) {
        if (errno != EPERM)
            RaiseErrno(target);
        return false;
    }
    Name.Keep();
    return true;
}
