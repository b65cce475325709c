/*
 * Host error numbers are mapped to table codes through ErrnoCodes, and codes to messages through
 * CodeMessages. A number in neither keeps its own value, with the message "I/O error N". A missing
 * entry is split into two codes by checking whether its folder exists, and ToolMessage swaps the
 * generic text for the host's description.
 */
#include "InOutError.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <sys/stat.h>

#include "FolderPart.h"

namespace {

struct TErrnoCode {
    int Errno;
    int Code;
};

// Several numbers share one code; a number not listed keeps its own value through OtherInOutError.
constexpr TErrnoCode ErrnoCodes[] = {
    {ENOENT, FileNotFoundCode},     {ENOTDIR, InvalidFilenameCode},
    {EMFILE, TooManyOpenFilesCode}, {ENFILE, TooManyOpenFilesCode},
    {EACCES, AccessDeniedCode},     {EPERM, AccessDeniedCode},
    {EROFS, AccessDeniedCode},      {EISDIR, AccessDeniedCode},
    {ENXIO, AccessDeniedCode},  // a socket, or a device or FIFO with nothing behind it
    {ENOSPC, DiskFullCode},         {EDQUOT, DiskFullCode},
    {EFBIG, DiskFullCode},
};

struct TCodeMessage {
    int Code;
    std::string_view Message;
};

constexpr TCodeMessage CodeMessages[] = {
    {FileNotFoundCode, "File not found"},           {InvalidFilenameCode, "Invalid filename"},
    {TooManyOpenFilesCode, "Too many open files"},  {AccessDeniedCode, "File access denied"},
    {ReadBeyondEndCode, "Read beyond end of file"}, {DiskFullCode, "Disk full"},
};

bool FolderExists(const std::string& name)
{
    const std::string folder = FolderPart(name);
    struct stat st {};
    // An empty folder part means the current folder, checked as "."; a folder part that names
    // something other than a folder counts as missing.
    return ::stat(folder.empty() ? "." : folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string OtherMessage(int err) { return "I/O error " + std::to_string(err); }

// An error number outside the table keeps its own number, EIO (5) included.
EInOutError OtherInOutError(int err) { return EInOutError(err, OtherMessage(err)); }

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
        // For example, "a/b/c" with a/b missing gives code 3 rather than 2.
        if (entry.Code == FileNotFoundCode && !FolderExists(name))
            return InOutError(InvalidFilenameCode);
        return InOutError(entry.Code);
    }
    return OtherInOutError(err);
}

std::string ToolMessage(const EInOutError& error)
{
    std::string message = error.what();
    const std::string other = OtherMessage(error.ErrorCode);
    // Only errors built by OtherInOutError start with this text, because no table message does.
    // For an error numbered 40, "I/O error 40" becomes the host's text for 40.
    if (message.starts_with(other))
        message.replace(0, other.size(), std::strerror(error.ErrorCode));
    return message;
}
