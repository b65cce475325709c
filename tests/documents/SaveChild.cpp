// A save in a process of its own, for the tests that kill one in the middle: its flush to disk
// (fsync) first writes one byte to the descriptor FD, then waits for good. With "named" the
// file system offers no unnamed files, as some do not.
//   documents_save_child FD NAME [named]

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

#include "RomFile.h"

namespace {

int ReadyFd = -1;
bool NoUnnamedFiles = false;

}  // namespace

extern "C" int __real_open(const char* path, int flags, ...);

extern "C" int __wrap_fsync(int)
{
    const char ready = 'f';
    if (::write(ReadyFd, &ready, 1) != 1)
        ::_exit(EXIT_FAILURE);
    for (;;)
        ::pause();
}

extern "C" int __wrap_open(const char* path, int flags, ...)
{
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    if (NoUnnamedFiles && unnamed) {
        errno = EOPNOTSUPP;
        return -1;
    }
    int mode = 0;
    if ((flags & O_CREAT) || unnamed) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, int);
        va_end(arguments);
    }
    return __real_open(path, flags, mode);
}

int main(int argc, char** argv)
{
    if (argc < 3)
        return EXIT_FAILURE;
    ReadyFd = std::atoi(argv[1]);
    NoUnnamedFiles = argc > 3 && std::string_view(argv[3]) == "named";
    WriteRomFile(TMachineState{}, argv[2]);
    return EXIT_SUCCESS;
}
