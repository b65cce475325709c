#pragma once
// The error of a command line the trace runner cannot act on, and the usage lines it is told with.

#include <stdexcept>
#include <string>

// The one-line usage texts: running and grading by options, comparing a run with a reference
// program's, and grading with a lab file.
inline constexpr const char* TraceUsage
    = "usage: ventrik-trace [FILE.rom ...] [--state HEX] [--set NAME=BITS ...] [--steps N] [--until-halt] "
      "[--expect NAME=BITS ...] [--csv | --dump] [--explain [--lang ru|en]]";
inline constexpr const char* CompareUsage
    = "usage: ventrik-trace --compare REF.rom FILE.rom [--state HEX] [--set NAME=BITS ...] [--steps N] [--until-halt] "
      "[--lang ru|en]";
inline constexpr const char* LabUsage
    = "usage: ventrik-trace --lab LAB FILE.rom ... [--case NAME ...] [--format text|csv|gradescope|vpl|coderunner]";

// The message says why; the runner prints it with its usage line and exits with status 2.
class ETraceArgument : public std::runtime_error {
public:
    explicit ETraceArgument(const std::string& message, const char* usage = TraceUsage)
        : std::runtime_error(message), Usage(usage)
    {
    }
    const char* Usage;
};
