#include "SourceFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "InOutError.h"

namespace {

constexpr std::size_t ReadChunk = 1 << 16;

// Closes the descriptor it was given on every way out, standard input excepted.
class TSourceDescriptor {
public:
    explicit TSourceDescriptor(int fd) : Fd(fd) {}
    ~TSourceDescriptor()
    {
        if (Fd > STDIN_FILENO)
            ::close(Fd);
    }
    TSourceDescriptor(const TSourceDescriptor&) = delete;
    TSourceDescriptor& operator=(const TSourceDescriptor&) = delete;
    int Get() const { return Fd; }

private:
    int Fd;
};

}  // namespace

std::string ReadSource(const std::string& name)
{
    const TSourceDescriptor file(name == StandardInputName ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        throw InOutErrorFromErrno(errno, name);
    std::string text;
    for (;;) {
        const std::size_t size = text.size();
        text.resize(size + ReadChunk);
        const ssize_t got = ::read(file.Get(), text.data() + size, ReadChunk);
        text.resize(size + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got == 0)
            return text;
        if (got < 0 && errno != EINTR)
            throw InOutErrorFromErrno(errno, name);
    }
}

void WriteStandardOutput(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            throw InOutErrorFromErrno(errno, "");
    }
}
