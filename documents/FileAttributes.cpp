#include "FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#endif

#include "FileSteps.h"

namespace {

constexpr mode_t PermissionBits = 07777;

// Owner and group together: root can give both; another user only their own and a group
// they belong to, which is a change where the file belonged to someone else. In a user
// namespace (a rootless container, a sandboxed application) an owner from outside it has no
// number there at all (EINVAL).
bool KeepOwner(int fd, const struct stat& replaced, const std::string& name)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0)
        return true;
    if (errno != EPERM && errno != EINVAL)
        RaiseErrno(name);
    return false;
}

#ifdef __linux__

// The whole result of a host call that fills a buffer of a size it first tells, or nothing
// (with errno) when it fails. A value that grows in between is asked for again.
template <class TCall>
std::optional<std::string> Fetch(TCall call)
{
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const ssize_t got = call(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            return buffer;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// The names of a list as the host gives it, each ended by a zero byte.
std::vector<std::string> Names(const std::string& list)
{
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find('\0', start);
        names.push_back(list.substr(start, end - start));
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

// A file system without extended attributes has none to carry over.
std::optional<std::vector<std::string>> AttributeNames(std::optional<std::string> list)
{
    if (list)
        return Names(*list);
    if (errno == ENOTSUP)
        return std::vector<std::string>();
    return std::nullopt;
}

bool KeepExtendedAttributes(int fd, const std::string& target)
{
    const auto kept
        = AttributeNames(Fetch([&](char* list, std::size_t size) { return ::listxattr(target.c_str(), list, size); }));
    const auto present
        = AttributeNames(Fetch([&](char* list, std::size_t size) { return ::flistxattr(fd, list, size); }));
    if (!kept || !present)
        return false;
    for (const std::string& name : *present)
        if (std::find(kept->begin(), kept->end(), name) == kept->end() && ::fremovexattr(fd, name.c_str()) != 0)
            return false;
    for (const std::string& name : *kept) {
        const auto value = Fetch(
            [&](char* buffer, std::size_t size) { return ::getxattr(target.c_str(), name.c_str(), buffer, size); });
        if (!value)
            return false;
        // One the new file already holds (a security label) is left as it is.
        const auto current
            = Fetch([&](char* buffer, std::size_t size) { return ::fgetxattr(fd, name.c_str(), buffer, size); });
        if (current != value && ::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    return true;
}

// The file flags (chattr) a file keeps across a save: what the user chose for the file. The
// flags the file system manages itself (extents, inline data, encryption, verity) come with
// any new file; the immutable and append-only flags never reach here, since such a file cannot
// be replaced or written.
constexpr unsigned CarriedFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL
                                  | FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL | FS_DAX_FL
                                  | FS_PROJINHERIT_FL;

// The flags of an open file; none where its file system has no flags.
std::optional<unsigned> Flags(int fd)
{
    int flags = 0;  // the kernel reads and writes an int, whatever the request's type says
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        return static_cast<unsigned>(flags) & CarriedFlags;
    if (errno == ENOTTY || errno == ENOTSUP || errno == EINVAL)
        return 0u;
    return std::nullopt;
}

// Gives the new file fd the carried flags of the replaced file `target`, and takes off those
// it got from its folder. False where the replaced file's flags cannot be read or the new file
// does not take them (one only root may set: data journalling).
bool KeepFlags(int fd, const std::string& target)
{
    const TFileDescriptor replaced(OpenRegular(target, O_RDONLY | O_NOFOLLOW));
    if (replaced.Get() < 0)
        return false;
    const std::optional<unsigned> kept = Flags(replaced.Get());
    const std::optional<unsigned> present = Flags(fd);
    if (!kept || !present)
        return false;
    if (*kept == *present)
        return true;
    int all = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &all) != 0)
        return false;
    int wanted = static_cast<int>((static_cast<unsigned>(all) & ~CarriedFlags) | *kept);
    return ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) == 0 && Flags(fd) == kept;
}

#else

// A host without extended attributes or file flags: a file has none.
bool KeepExtendedAttributes(int, const std::string&) { return true; }
bool KeepFlags(int, const std::string&) { return true; }

#endif

}  // namespace

bool KeepAttributes(int fd, const std::string& target, const struct stat& replaced)
{
    // The owner first: a change of owner clears the set-user and set-group bits and file
    // capabilities, which the attributes and bits after it then restore.
    if (!KeepOwner(fd, replaced, target) || !KeepExtendedAttributes(fd, target) || !KeepFlags(fd, target))
        return false;
    if (::fchmod(fd, replaced.st_mode & PermissionBits) != 0)
        RaiseErrno(target);
    return true;
}
