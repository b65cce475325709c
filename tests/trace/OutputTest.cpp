// Output that cannot be written ends the run with one line on stderr and exit status 2, never
// with status 0 and the lines lost.

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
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

// Whether the caller leaves SIGPIPE as it is (a shell pipeline into head) or ignores it, a
// reader that closed the pipe ends the run with status 2 and its own message.
TEST(TraceOutput, ClosedPipeEndsTheRunWithStatusTwo)
{
    const TTraceFolder folder;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    for (const bool ignored : {false, true}) {
        std::optional<TPipeSignalIgnored> ignoring;
        if (ignored)
            ignoring.emplace();
        for (const auto& args : Outputs) {
            const TRun run = folder.Run(args, ends[1]);
            EXPECT_EQ(run.Status, 2) << testing::PrintToString(args) << (ignored ? " ignored" : "");
            EXPECT_EQ(run.Err, "ventrik-trace: standard output: Broken pipe\n") << testing::PrintToString(args);
        }
    }
    ::close(ends[1]);
}

// A non-blocking standard output that is full is waited for: the reader here starts only once
// the pipe is full, so the runner's next write would block.
TEST(TraceOutput, FullNonBlockingPipeIsWaitedFor)
{
    constexpr int FillWaitMs = 10;
    constexpr int FillWaits = 3000;
    const TTraceFolder folder;
    const std::vector<std::string> args = {"countdown.rom", "--steps", "20000"};
    const std::string expected = folder.Run(args).Out;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int capacity = ::fcntl(ends[1], F_GETPIPE_SZ);
    ASSERT_GT(expected.size(), 2u * static_cast<std::size_t>(capacity));
    ASSERT_EQ(::fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);

    const pid_t runner = folder.Start(args, ends[1]);
    ::close(ends[1]);
    int waiting = 0;
    for (int i = 0; i < FillWaits && waiting < capacity; ++i) {
        ::poll(nullptr, 0, FillWaitMs);
        ::ioctl(ends[0], FIONREAD, &waiting);
    }
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(runner, &status, 0);

    EXPECT_EQ(waiting, capacity);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(out, expected);
    EXPECT_EQ(ReadText(folder.Path("../err")), "");
}
