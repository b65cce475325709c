#pragma once
// Whole-record transfers between a buffer and a named file, over POSIX calls so that every
// failure keeps its host error number. Failures raise EInOutError (InOutError.h). Only regular
// files are read or written, after following symbolic links: anything else (a FIFO, a device,
// a socket, a folder) is refused with code 5 before anything is opened for writing, and
// nothing waits on opening or reading.

#include <cstddef>
#include <span>
#include <string>

// Reads the first record.size() bytes of the existing file `name` into record. The file is
// opened for reading alone: a file the user may read is read whatever its write permission.
// A shorter file fails with code 100.
void ReadRecord(const std::string& name, std::span<std::byte> record);

// Replaces the file `name` by one holding exactly record, keeping everything else it had. A
// symbolic link is written through: its final target is replaced and the link stays. A new
// file beside the target (NewFile.h) gets the record and the target's owner, group, extended
// attributes (its ACL among them) and permission bits, is flushed to disk and renamed over the
// target, then the folder is flushed: a failure or a kill leaves the whole old file or the
// whole new one. An existing target that may not be written (also for root) is refused with
// code 5 before anything is written. The target is written in place instead where a new file
// would split it from its other hard links or lose something it had, where its folder refuses
// a new file, and where the folder refuses the rename (a sticky folder); see WriteInPlace.
void ReplaceFile(const std::string& name, std::span<const std::byte> record);
