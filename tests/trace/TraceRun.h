#pragma once
// The trace runner as a user runs it: the real executable, started in a private temporary
// folder that holds a copy of the golden programs, with its output caught whole.

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "ChildProcess.h"
#include "TestFolder.h"

// A folder of its own for one test, removed with everything in it.
class TTraceFolder {
public:
    TTraceFolder();

    // A name in the folder the runner runs in, beside the copied programs.
    std::filesystem::path Path(const std::string& relative) const { return Programs / relative; }

    // Runs ventrik-trace in the folder of the programs. Its standard output goes to stdoutFd when that is
    // given, else to a file that Out returns.
    TRun Run(const std::vector<std::string>& args, int stdoutFd = -1) const;

    // Starts ventrik-trace as Run does, with its standard output on stdoutFd, and returns its
    // process number without waiting for it.
    pid_t Start(const std::vector<std::string>& args, int stdoutFd) const;

private:
    TTestFolder Folder;
    std::filesystem::path Programs;
};

// An expected output of the golden folder.
std::string Golden(const std::string& name);

// A record whose stack slots 0 to 3 hold 11 to 14 with SP 2, everything else zero.
inline const std::string StackRecord
    = std::string(256, '0') + "0b0c0d0e" + std::string(32, '0') + "02" + std::string(12, '0');
