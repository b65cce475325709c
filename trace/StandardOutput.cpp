#include "StandardOutput.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

#include "InOutError.h"

TStandardOutput::TStandardOutput() : Out(this) { setp(Buffer.data(), Buffer.data() + Buffer.size()); }

void TStandardOutput::Check() const
{
    if (WriteError)
        throw EOutputError(ToolMessage(InOutErrorFromErrno(WriteError, "")));
}

void TStandardOutput::Flush()
{
    Out.flush();
    Check();
}

bool TStandardOutput::Drain()
{
    const char* next = pbase();
    while (next < pptr() && !WriteError) {
        const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
        if (written >= 0)
            next += written;
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            WaitWritable();
        else if (errno != EINTR)
            WriteError = errno;
    }
    setp(Buffer.data(), Buffer.data() + Buffer.size());
    return !WriteError;
}

void TStandardOutput::WaitWritable()
{
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    while (::poll(&output, 1, -1) < 0)
        if (errno != EINTR) {
            WriteError = errno;
            return;
        }
}

TStandardOutput::int_type TStandardOutput::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int TStandardOutput::sync() { return Drain() ? 0 : -1; }
