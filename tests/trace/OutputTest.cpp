// Output that cannot be written ends the run with one line on stderr and exit status 2, never
// with status 0 and the lines lost.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TraceRun.h"

namespace {

// Every kind of output: a trace in text and CSV, a dump, a grading, the help and the version.
// The step limit of the first would take forever if a failed write did not end the run.
const std::vector<std::string> Outputs[] = {
    {"countdown.rom", "--steps", "18446744073709551615"},
    {"allcodes.rom", "--csv", "--steps", "22"},
    {"countdown.rom", "--dump"},
    {"grade/correct.rom", "grade/wrong.rom", "--until-halt"},
    {"--help"},
    {"--version"},
};

// SIGPIPE ignored for the test and the runner it starts, as a caller that ignores it passes on.
class TPipeSignalIgnored {
public:
    TPipeSignalIgnored() : Saved(std::signal(SIGPIPE, SIG_IGN)) {}
    ~TPipeSignalIgnored() { std::signal(SIGPIPE, Saved); }
    TPipeSignalIgnored(const TPipeSignalIgnored&) = delete;
    TPipeSignalIgnored& operator=(const TPipeSignalIgnored&) = delete;

private:
    void (*Saved)(int);
};

}  // namespace

TEST(TraceOutput, FullDeviceEndsTheRunWithDiskFull)
{
    const TTraceFolder folder;
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0) << "/dev/full";
    for (const auto& args : Outputs) {
        const TRun run = folder.Run(args, full);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.Err, "ventrik-trace: standard output: Disk full\n") << testing::PrintToString(args);
    }
    ::close(full);
}

TEST(TraceOutput, ClosedPipeEndsTheRunWithItsErrorNumber)
{
    const TPipeSignalIgnored ignored;
    const TTraceFolder folder;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    for (const auto& args : Outputs) {
        const TRun run = folder.Run(args, ends[1]);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.Err, "ventrik-trace: standard output: I/O error " + std::to_string(EPIPE) + "\n")
            << testing::PrintToString(args);
    }
    ::close(ends[1]);
}
