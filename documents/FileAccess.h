#pragma once
// Whole-record transfers between a buffer and a named file, over POSIX calls so that every
// failure keeps its host error number. Failures raise EInOutError (InOutError.h).

#include <cstddef>
#include <span>
#include <string>

// Reads the first record.size() bytes of the existing file `name` into record. The file is
// opened for reading and writing, so a file that may not be written is refused (code 5), a
// file without any write permission bit also for root. A shorter file fails with code 100.
void ReadRecord(const std::string& name, std::span<std::byte> record);

// Replaces the file `name` by one holding exactly record: a temporary file in the same folder
// is written, flushed to disk and renamed over the target, so a failure leaves an existing
// target as it was and removes the temporary file. An existing target that may not be written
// (also for root) or a folder is refused with code 5 before anything is written; an existing
// file's permissions are kept.
void ReplaceFile(const std::string& name, std::span<const std::byte> record);
