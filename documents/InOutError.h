#pragma once
// The I/O error table: host error numbers and short transfers to the codes and messages the
// user sees. Every failed file step raises through here, so a code means the same everywhere.

#include <string>

#include "Errors.h"

inline constexpr int FileNotFoundCode = 2;
inline constexpr int InvalidFilenameCode = 3;  // a folder of the path does not exist
inline constexpr int TooManyOpenFilesCode = 4;
inline constexpr int AccessDeniedCode = 5;     // read-only file or folder, anything but a regular file
inline constexpr int ReadBeyondEndCode = 100;  // the file holds less than a whole record
inline constexpr int DiskFullCode = 101;       // less than a whole record could be written

// The error of a table code (2..5, 100, 101).
EInOutError InOutError(int code);

// The error of a failed host call on the file `name`. A missing entry (ENOENT) is "File not
// found" when the entry's folder exists and "Invalid filename" when it does not.
EInOutError InOutErrorFromErrno(int err, const std::string& name);

// The message a command-line tool prints for error: the table's message, or for a host error
// outside the table the host's own description of it ("Too many levels of symbolic links",
// "Broken pipe") where the window shows "I/O error N".
std::string ToolMessage(const EInOutError& error);
