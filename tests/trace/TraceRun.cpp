#include "TraceRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr int ExecFailedStatus = 127;

}  // namespace

TTraceFolder::TTraceFolder()
{
    std::string pattern = (fs::temp_directory_path() / "ventrik-trace-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    Root = pattern;
    Programs = Root / "programs";
    fs::create_directory(Programs);
    fs::copy(VENTRIK_GOLDEN_DIR, Programs, fs::copy_options::recursive);
}

TTraceFolder::~TTraceFolder()
{
    std::error_code ignored;
    fs::remove_all(Root, ignored);
}

TRun TTraceFolder::Run(const std::vector<std::string>& args, int stdoutFd) const
{
    const fs::path out = Root / "out";
    const int outFd = stdoutFd >= 0 ? stdoutFd : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = Start(args, outFd);
    if (stdoutFd < 0)
        ::close(outFd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), stdoutFd >= 0 ? "" : ReadText(out),
            ReadText(Root / "err")};
}

pid_t TTraceFolder::Start(const std::vector<std::string>& args, int stdoutFd) const
{
    const fs::path err = Root / "err";
    std::vector<char*> argv{const_cast<char*>(VENTRIK_TRACE)};
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (stdoutFd < 0 || errFd < 0 || ::dup2(stdoutFd, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0
            || ::chdir(Programs.c_str()) != 0)
            ::_exit(ExecFailedStatus);
        ::execv(VENTRIK_TRACE, argv.data());
        ::_exit(ExecFailedStatus);
    }
    return pid;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Golden(const std::string& name) { return ReadText(fs::path(VENTRIK_GOLDEN_DIR) / name); }
