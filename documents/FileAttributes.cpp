#include "FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include "FileSteps.h"

namespace {

constexpr mode_t PermissionBits = 07777;

// Owner and group together: root can give both; another user only their own and a group
// they belong to, which is a change where the file belonged to someone else.
bool KeepOwner(int fd, const struct stat& replaced, const std::string& name)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0)
        return true;
    if (errno != EPERM)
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

#else

// A host without extended attributes: a file has none.
bool KeepExtendedAttributes(int, const std::string&) { return true; }

#endif

}  // namespace

bool KeepAttributes(int fd, const std::string& target, const struct stat& replaced)
{
    // The owner first: a change of owner clears the set-user and set-group bits and file
    // capabilities, which the attributes and bits after it then restore.
    if (!KeepOwner(fd, replaced, target) || !KeepExtendedAttributes(fd, target))
        return false;
    if (::fchmod(fd, replaced.st_mode & PermissionBits) != 0)
        RaiseErrno(target);
    return true;
}
