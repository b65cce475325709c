#pragma once
// Whole-record transfers between a buffer and a named file, over POSIX calls so that every
// failure keeps its host error number. Failures raise EInOutError (InOutError.h). Only regular
// files are read or written, after following symbolic links: anything else (a FIFO, a device,
// a socket, a folder) is refused with code 5 at once, and nothing waits on opening or reading.

#include <cstddef>
#include <span>
#include <string>

// Reads the first record.size() bytes of the existing file `name` into record. The file is
// opened for reading and writing, so a file that may not be written is refused (code 5), a
// file without any write permission bit also for root. A shorter file fails with code 100.
void ReadRecord(const std::string& name, std::span<std::byte> record);

// Replaces the file `name` by one holding exactly record. A symbolic link is written through:
// its final target is replaced and the link stays. A temporary file beside the target is
// written, flushed to disk and renamed over it, then the folder is flushed, so a failure leaves
// an existing target as it was and removes the temporary file; the replaced file's owner and
// group (where the user may set them) and permission bits are kept. An existing target that may
// not be written (also for root) is refused with code 5 before anything is written. Only where
// the folder refuses a new file but the target may be written is it overwritten in place.
void ReplaceFile(const std::string& name, std::span<const std::byte> record);
