#pragma once
// The new file of a save, in the folder of the file it replaces: unnamed (O_TMPFILE) where the
// file system offers that, so that a save cut short at any moment leaves nothing behind; else a
// new-bytes side file (SideFiles.h), locked as a live save's until it is renamed. Until it has
// been given its final name, it goes away with this object.

#include <string>

#include <sys/types.h>

#include "FileSteps.h"

class TNewFile {
public:
    // Creates the file beside target, with mode (cut by the umask); Made tells whether the
    // folder took it.
    TNewFile(const std::string& target, mode_t mode);

    bool Made() const { return File.Get() >= 0; }
    int Error() const { return CreateError; }  // why the folder refused it
    int Get() const { return File.Get(); }

    // Flushes the file to disk, names it if it has no name yet, and renames it over target.
    // False where the folder refuses that rename with EPERM (a sticky folder and a file of
    // another user); any other failure raises.
    bool Replace(const std::string& target);

    // Flushes the file to disk and gives it the name `name`, which it takes only where no file
    // has it yet: false, and the file gone, where one has.
    bool Publish(const std::string& name);

private:
    std::string Folder;
    TFileDescriptor File;
    TMadeName Name;
    int CreateError = 0;
};
