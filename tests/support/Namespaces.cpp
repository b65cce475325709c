#include "Namespaces.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

bool WriteText(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

int StatusOf(pid_t child)
{
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return NamespacesRefused;
    return WEXITSTATUS(status);
}

// In the child: makes the namespaces, then runs body where it belongs.
int Enter(bool newUser, bool newPid, const std::function<int()>& body)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    newUser = newUser || (newPid && uid != 0);
    const int flags = (newUser ? CLONE_NEWUSER : 0) | (newPid ? CLONE_NEWPID : 0);
    if (::unshare(flags) != 0)
        return NamespacesRefused;
    if (newUser
        && (!WriteText("/proc/self/setgroups", "deny")
            || !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")))
        return NamespacesRefused;
    if (!newPid)
        return body();
    const pid_t first = ::fork();
    if (first == 0)
        ::_exit(body());
    return StatusOf(first);
}

}  // namespace

int RunInNamespaces(bool newUser, bool newPid, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(Enter(newUser, newPid, body));
    return StatusOf(child);
}
