/*
 * Gives each test a private folder holding a copy of the golden programs and runs the trace
 * executable there. Run calls Start, waits for the child, then reads the captured output and error
 * files, while Start only launches it.
 */
#include "TraceRun.h"

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Programs is built from Folder, which works because Folder is declared first.
TTraceFolder::TTraceFolder() : Programs(Folder.Path("programs"))
{
    fs::create_directory(Programs);
    fs::copy(VENTRIK_GOLDEN_DIR, Programs, fs::copy_options::recursive);
}

TRun TTraceFolder::Run(const std::vector<std::string>& args, int stdoutFd) const
{
    const std::string out = Folder.Path("out");
    const int outFd = stdoutFd >= 0 ? stdoutFd : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = Start(args, outFd);
    // Only a descriptor opened here is closed, so the caller's own stays open.
    if (stdoutFd < 0)
        ::close(outFd);
    const int status = WaitForProgram(pid);
    return {status, stdoutFd >= 0 ? "" : ReadText(out), ReadText(Folder.Path("err"))};
}

pid_t TTraceFolder::Start(const std::vector<std::string>& args, int stdoutFd) const
{
    const int errFd = ::open(Folder.Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = StartProgram(VENTRIK_TRACE, args, Programs, {.Out = stdoutFd, .Err = errFd});
    ::close(errFd);
    return pid;
}

std::string Golden(const std::string& name) { return ReadText(fs::path(VENTRIK_GOLDEN_DIR) / name); }
