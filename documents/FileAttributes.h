#pragma once
// What a file has besides its bytes, carried from a replaced file to the new one that takes its
// name.

#include <string>

#include <sys/stat.h>

// Gives the new file fd the owner and group of the replaced file `target` (status replaced),
// then every extended attribute the user can read on it and no other (its ACL among them: an
// ACL the folder would hand down by default is taken off again), then its file flags (chattr:
// no dump, no atime updates, synchronous, no copy on write ...; those the folder handed down
// taken off again), then its permission bits. The bits come last: with an ACL, the group bits
// set its mask, which the copied ACL's mask and the replaced file's group bits are equal to, so
// no group right widens. False when any of these cannot be carried over (an owner or group the
// user may not give or that has no number in the user's namespace, an attribute or a flag that
// may not be read or set); the new file is then left unused. Attributes the user cannot even
// see (the trusted namespace, for anyone but root) cannot be known and are not carried.
bool KeepAttributes(int fd, const std::string& target, const struct stat& replaced);
