#pragma once
// Running part of a test in new Linux namespaces, as a rootless container or a sandboxed
// desktop application runs programs.

#include <functional>

// The status RunInNamespaces gives where the host does not let the test make the namespaces.
inline constexpr int NamespacesRefused = 253;

// Runs body in a child process and returns its result (an exit status). With newUser the child
// runs in a new user namespace where only the test's own user and group have numbers (0, root
// there); with newPid body runs as the first process of a new PID namespace (in a new user
// namespace too where the test is not root, as the host demands).
int RunInNamespaces(bool newUser, bool newPid, const std::function<int()>& body);
