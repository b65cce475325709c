#include "SourceFile.h"

#include <cerrno>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileSteps.h"
#include "InOutError.h"

namespace {

constexpr std::size_t ReadChunk = 1 << 16;

// Opens the source file `name` for reading, looking at it first.
int OpenSource(const std::string& name)
{
    const TFileDescriptor path(OpenPath(name, 0));
    struct stat st {};
    if (path.Get() < 0 || ::fstat(path.Get(), &st) != 0)
        RaiseErrno(name);
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
        throw InOutError(AccessDeniedCode);
    if (S_ISREG(st.st_mode)) {
        const int file = Reopen(path.Get(), name, O_RDONLY);
        if (file < 0)
            RaiseErrno(name);
        return file;
    }
    // A FIFO is opened without waiting for a writer; read, it then gives what its writers send.
    TFileDescriptor fifo(Reopen(path.Get(), name, O_RDONLY | O_NONBLOCK));
    if (fifo.Get() < 0 || ::fcntl(fifo.Get(), F_SETFL, ::fcntl(fifo.Get(), F_GETFL) & ~O_NONBLOCK) != 0)
        RaiseErrno(name);
    return fifo.Release();
}

// Refuses a standard input that is not a stream a user or a program feeds.
void RequireStream(int fd, const std::string& name)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        RaiseErrno(name);
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISSOCK(st.st_mode) && !::isatty(fd))
        throw InOutError(AccessDeniedCode);
}

}  // namespace

ESourceTooLong::ESourceTooLong()
    : std::length_error("longer than " + std::to_string(SourceLimit) + " bytes, more than any listing holds")
{
}

std::string ReadSource(const std::string& name)
{
    const bool standardInput = name == StandardInputName;
    TFileDescriptor opened(standardInput ? -1 : OpenSource(name));
    const int fd = standardInput ? STDIN_FILENO : opened.Get();
    if (standardInput)
        RequireStream(fd, name);
    std::string text;
    for (;;) {
        const std::size_t size = text.size();
        text.resize(size + ReadChunk);
        const ssize_t got = ::read(fd, text.data() + size, ReadChunk);
        text.resize(size + static_cast<std::size_t>(got > 0 ? got : 0));
        if (text.size() > SourceLimit)
            throw ESourceTooLong();
        if (got == 0)
            return text;
        if (got < 0 && errno != EINTR)
            RaiseErrno(name);
    }
}

void WriteStandardOutput(std::string_view text) { WriteAll(STDOUT_FILENO, std::as_bytes(std::span(text)), ""); }
