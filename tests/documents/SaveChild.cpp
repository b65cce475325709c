// A save in a process of its own, for the tests that stop one in the middle and kill it there
// or let it go on. It writes one byte to the descriptor FD where it stops, then waits until
// SIGUSR1 lets it go on. It stops in its first flush to disk (fsync), or with "step N" before
// the Nth of its file steps (a write, flush, cut, link, rename or removal), its flushes then
// skipped for speed; it stops once. With "named" the file system offers no unnamed files, as some do not.
// The exit status is 0 for a save that succeeded, else the code of its error.
//   documents_save_child FD NAME [named] [step N]

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "Errors.h"
#include "RomFile.h"

namespace {

int ReadyFd = -1;
bool NoUnnamedFiles = false;
int StopStep = 0;  // 0: stop in the first flush
int Steps = 0;
volatile std::sig_atomic_t Resumed = 0;

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* bytes, std::size_t count);
int __real_fsync(int fd);
int __real_ftruncate(int fd, off_t length);
int __real_link(const char* from, const char* to);
int __real_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
int __real_unlinkat(int folder, const char* path, int flags);
}

namespace {

// Stops once: tells the test, then waits to be let go on.
void Stop()
{
    static bool stopped = false;
    if (std::exchange(stopped, true))
        return;
    const char ready = 'f';
    if (__real_write(ReadyFd, &ready, 1) != 1)
        ::_exit(EXIT_FAILURE);
    while (!Resumed)
        ::pause();
}

// Counts a file step and stops before the one asked for.
void Step()
{
    if (StopStep != 0 && ++Steps == StopStep)
        Stop();
}

}  // namespace

extern "C" int __wrap_fsync(int fd)
{
    if (StopStep == 0) {
        Stop();
        return __real_fsync(fd);
    }
    Step();
    return 0;
}

extern "C" ssize_t __wrap_write(int fd, const void* bytes, std::size_t count)
{
    Step();
    return __real_write(fd, bytes, count);
}

extern "C" int __wrap_ftruncate(int fd, off_t length)
{
    Step();
    return __real_ftruncate(fd, length);
}

extern "C" int __wrap_link(const char* from, const char* to)
{
    Step();
    return __real_link(from, to);
}

extern "C" int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    Step();
    return __real_linkat(fromFolder, from, toFolder, to, flags);
}

extern "C" int __wrap_rename(const char* from, const char* to)
{
    Step();
    return __real_rename(from, to);
}

extern "C" int __wrap_unlink(const char* path)
{
    Step();
    return __real_unlink(path);
}

extern "C" int __wrap_unlinkat(int folder, const char* path, int flags)
{
    Step();
    return __real_unlinkat(folder, path, flags);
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
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "named")
            NoUnnamedFiles = true;
        else if (arg == "step" && i + 1 < argc)
            StopStep = std::atoi(argv[++i]);
    }
    std::signal(SIGUSR1, [](int) { Resumed = 1; });
    try {
        WriteRomFile(TMachineState{}, argv[2]);
    } catch (const EInOutError& error) {
        return error.ErrorCode;
    }
    return EXIT_SUCCESS;
}
