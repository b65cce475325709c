#include "InOutError.h"

#include <cerrno>
#include <string_view>

#include <sys/stat.h>

namespace {

struct TErrnoCode {
    int Errno;
    int Code;
};

constexpr TErrnoCode ErrnoCodes[] = {
    {ENOENT, 2},  {ENOTDIR, 3}, {EMFILE, 4}, {ENFILE, 4},   {EACCES, 5},
    {EPERM, 5},   {EROFS, 5},   {EISDIR, 5}, {ENOSPC, DiskFullCode}, {EFBIG, DiskFullCode},
};

struct TCodeMessage {
    int Code;
    std::string_view Message;
};

constexpr TCodeMessage CodeMessages[] = {
    {2, "File not found"},
    {3, "Invalid filename"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {ReadBeyondEndCode, "Read beyond end of file"},
    {DiskFullCode, "Disk full"},
};

constexpr int FileNotFoundCode = 2;
constexpr int InvalidFilenameCode = 3;

// The folder that holds the entry `name`: the text before its last "/".
std::string ParentFolder(const std::string& name)
{
    const auto slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An error number outside the table keeps its own number, EIO (5) included.
EInOutError OtherInOutError(int err) { return EInOutError(err, "I/O error " + std::to_string(err)); }

}  // namespace

EInOutError InOutError(int code)
{
    for (const auto& entry : CodeMessages)
        if (entry.Code == code)
            return EInOutError(code, std::string(entry.Message));
    return OtherInOutError(code);
}

EInOutError InOutErrorFromErrno(int err, const std::string& name)
{
    for (const auto& entry : ErrnoCodes) {
        if (entry.Errno != err)
            continue;
        if (entry.Code == FileNotFoundCode && !IsFolder(ParentFolder(name)))
            return InOutError(InvalidFilenameCode);
        return InOutError(entry.Code);
    }
    return OtherInOutError(err);
}
