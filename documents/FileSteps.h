#pragma once
// The steps every file operation is made of: descriptors and made names that clean up after
// themselves, looking at a file before opening it, refusing anything but a regular file, and
// whole writes. Every failure raises EInOutError with the host's error number.

#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

// An open descriptor, closed when it goes out of scope unless Close has already run.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : Fd(fd) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    ~TFileDescriptor() { Reset(); }

    int Get() const { return Fd; }

    // Closes the descriptor held, if any, and holds fd instead.
    void Reset(int fd = -1)
    {
        if (Fd >= 0)
            ::close(Fd);
        Fd = fd;
    }

    // Closes now and returns close's result.
    int Close() { return ::close(std::exchange(Fd, -1)); }

    // Hands the descriptor over without closing it.
    int Release() { return std::exchange(Fd, -1); }

private:
    int Fd;
};

// A file name this operation made, removed when it goes out of scope unless Keep has run.
class TMadeName {
public:
    TMadeName() = default;
    explicit TMadeName(std::string path) : Path(std::move(path)) {}
    TMadeName(const TMadeName&) = delete;
    TMadeName& operator=(const TMadeName&) = delete;
    ~TMadeName()
    {
        if (!Path.empty())
            ::unlink(Path.c_str());
    }

    const std::string& Get() const { return Path; }
    void Set(std::string path) { Path = std::move(path); }
    void Keep() { Path.clear(); }

private:
    std::string Path;
};

[[noreturn]] void RaiseErrno(const std::string& name);

// Opens the regular file `name` with flags, looking before it opens: on Linux the name is first
// taken as a path alone (O_PATH), which opens no device (opening a serial port can raise its
// lines) and wakes no FIFO, and only a regular file is then opened for its bytes, through that
// same path. Anything but a regular file raises code 5. Returns the descriptor, or -1 with
// errno where the open itself fails. O_NOFOLLOW in flags refuses a symbolic link as the name.
int OpenRegular(const std::string& name, int flags);

// Takes the name as a path alone, following symbolic links as the kernel lets this user follow
// them (O_NOFOLLOW in flags: not at all); nothing is opened for its bytes. A descriptor for
// fstat and for Reopen, or -1 with errno. Where the host has no such paths, the file opened for
// reading without waiting.
int OpenPath(const std::string& name, int flags);

// Opens for its bytes, with flags, the file that the descriptor `path` (from OpenPath of name)
// looks at, and no other; -1 with errno where the open fails.
int Reopen(int path, const std::string& name, int flags);

// Writes all of bytes at the descriptor's offset; a write that makes no progress is "Disk full".
// A descriptor that would block (a full non-blocking pipe) is waited for.
void WriteAll(int fd, std::span<const std::byte> bytes, const std::string& name);

// Flushes the descriptor's file to disk and closes it.
void FlushAndClose(TFileDescriptor& file, const std::string& name);
