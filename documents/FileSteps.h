#pragma once
// The steps every file operation is made of: descriptors and made names that clean up after
// themselves, opening without waiting, refusing anything but a regular file, and whole writes.
// Every failure raises EInOutError with the host's error number.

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

// Opens without ever waiting: a FIFO or a device may block an open or a read for good, so the
// open does not wait and RequireRegular refuses whatever is not a regular file.
int OpenNoWait(const std::string& name, int flags);

// The status of an opened file that must be a regular one (code 5 otherwise); its descriptor
// is made blocking again for the transfer.
struct stat RequireRegular(int fd, const std::string& name);

// Writes all of bytes at the descriptor's offset; a write that makes no progress is "Disk full".
void WriteAll(int fd, std::span<const std::byte> bytes, const std::string& name);

// Flushes the descriptor's file to disk and closes it.
void FlushAndClose(TFileDescriptor& file, const std::string& name);
