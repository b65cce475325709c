#pragma once
// One of the project's programs run as a user runs it: in a folder, with its standard streams on
// descriptors the test opened.

#include <sys/types.h>

#include <string>
#include <vector>

// A finished run: its exit status (a signal's number, negated, when a signal ended it) and what
// it wrote.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// The descriptors the child's standard input, output and error are put on; -1 leaves the test's.
struct TChildStreams {
    int In = -1;
    int Out = -1;
    int Err = -1;
};

// Starts `program` with `args` in `folder` and returns its process number without waiting.
pid_t StartProgram(const char* program, const std::vector<std::string>& args, const std::string& folder,
                   const TChildStreams& streams);

// Waits for the child: its exit status, or a signal's number, negated, when a signal ended it.
int WaitForProgram(pid_t pid);
