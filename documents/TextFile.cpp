/*
 * Reads a whole regular file into a string, growing it in 64 KiB chunks until read returns zero.
 */
#include "TextFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "FileSteps.h"

namespace {

constexpr std::size_t ReadChunk = 1 << 16;

}  // namespace

std::string ReadTextFile(const std::string& name)
{
    TFileDescriptor file(OpenRegular(name, O_RDONLY));
    if (file.Get() < 0)
        RaiseErrno(name);
    std::string text;
    for (;;) {
        const std::size_t size = text.size();
        text.resize(size + ReadChunk);
        const ssize_t got = ::read(file.Get(), text.data() + size, ReadChunk);
        // Trims the string back to the bytes actually read; a failed read adds none, and EINTR
        // loops round to try again.
        text.resize(size + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            RaiseErrno(name);
    }
    if (file.Close() != 0)
        RaiseErrno(name);
    return text;
}
