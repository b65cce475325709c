#pragma once
// The files a save makes beside the file it replaces, named ".ventrik-PID-N" and a suffix: the
// process number says whose a file is, N counts within the process.
//   ".tmp": new bytes not yet renamed over the target. One left by a process that no longer
//           runs (killed, crashed, or cut off by a power failure) is removed by the next save
//           in its folder.
//   ".old": the old bytes of a file being written in place, removed once the new bytes are on
//           disk and kept where that write fails or is cut short, for the user to take back.

#include <string>

#include <sys/types.h>

enum class TSideFile { NewBytes, OldBytes };

// Creates a side file of that kind that did not exist, in folder (empty or ending in "/"),
// opened for writing with mode. Returns its descriptor, or -1 with errno; sets path.
int CreateSideFile(const std::string& folder, TSideFile kind, mode_t mode, std::string& path);

// Gives the open unnamed file fd a new-bytes name in folder and sets path to it.
void NameSideFile(int fd, const std::string& folder, std::string& path);

// Removes from folder the new-bytes files of processes that no longer run. A folder that
// cannot be read, and a file that may not be removed, are left as they are.
void RemoveLeftovers(const std::string& folder);
