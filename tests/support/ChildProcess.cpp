/*
 * Starts a child that puts the given descriptors on its standard streams, enters the folder and
 * execs the program; the caller keeps the process number and later waits for its status.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The status of a child that could not become the program (the shell's "cannot execute").
constexpr int ExecFailedStatus = 127;

// A negative descriptor leaves the stream as inherited; only a failed dup2 gives false.
bool Redirect(int from, int to) { return from < 0 || ::dup2(from, to) >= 0; }

}  // namespace

pid_t StartProgram(const char* program, const std::vector<std::string>& args, const std::string& folder,
                   const TChildStreams& streams)
{
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!Redirect(streams.In, STDIN_FILENO) || !Redirect(streams.Out, STDOUT_FILENO)
            || !Redirect(streams.Err, STDERR_FILENO) || ::chdir(folder.c_str()) != 0)
            ::_exit(ExecFailedStatus);
        ::execv(program, argv.data());
        ::_exit(ExecFailedStatus);
    }
    return pid;
}

int WaitForProgram(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Exit codes are never negative, so a negative result always means a signal ended the child.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
