#pragma once
// The files a save makes beside the file it replaces.
//   ".ventrik-PID-N.tmp": new bytes not yet renamed over the target (PID and N only make the
//           name unique). A live save holds a lock on its file from the moment it is made, so
//           one that nobody holds a lock on was left by a save that ended (killed, crashed, or
//           cut off by a power failure); the next save in its folder removes it.
//   ".ventrik-INODE.old": the old bytes of the file with that inode number, copied before the
//           file is written in place; one per file. It is removed once a save of that file
//           succeeds and kept where that write fails or is cut short, for the user to take
//           back; a later save keeps it as it is until one succeeds.

#include <string>

#include <sys/types.h>

// Creates a new-bytes file that did not exist, in folder (empty or ending in "/"), opened for
// writing with mode and locked. Returns its descriptor, or -1 with errno; sets path.
int CreateNewBytesFile(const std::string& folder, mode_t mode, std::string& path);

// Locks the open unnamed file fd as a live save's, before it gets a name.
void LockNewBytes(int fd);

// Gives the open unnamed file fd the name `path`; false where that name exists already.
bool NameUnnamedFile(int fd, const std::string& path);

// Gives the open, locked, unnamed file fd a new-bytes name in folder and sets path to it.
void NameNewBytesFile(int fd, const std::string& folder, std::string& path);

// The name of the copy of the old bytes of the file with that inode in folder.
std::string OldBytesName(const std::string& folder, ino_t inode);

// Removes from folder the new-bytes files that no live save holds. A folder that cannot be
// read, a file that cannot be opened or locked, and one that may not be removed are left as
// they are.
void RemoveLeftovers(const std::string& folder);
