// Start-up of the bench window beside a bare QMainWindow: the time from starting the process
// to the window exposed, and the peak resident memory then, from the probe run afresh for
// every iteration.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>

// Times a freshly spawned probe from launch until its window is exposed, once for a bare window
// and once for the bench window. Each iteration spawns the probe with its stdout on a pipe and
// reads back its monotonic timestamp and peak resident kilobytes. The time from just before the
// spawn is reported as manual time. The probe gets this process's environment through environ.
extern char** environ;

namespace {

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Nanoseconds on the clock the probe prints, so the two readings subtract across processes.
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void Startup(benchmark::State& bench, const std::string& mode)
{
    double maxRssKb = 0;
    for (auto _ : bench) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            bench.SkipWithError("pipe failed");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        char* argv[] = {const_cast<char*>(VENTRIK_STARTUP_PROBE), const_cast<char*>(mode.c_str()), nullptr};
        pid_t pid = 0;
        const long long start = MonotonicNanoseconds();
        const int spawned = posix_spawn(&pid, VENTRIK_STARTUP_PROBE, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops its write end so that fscanf meets end of file, rather than blocking,
        // if the probe exits without printing.
        close(pipeFds[1]);
        long long shown = 0;
        long rss = 0;
        std::FILE* out = fdopen(pipeFds[0], "r");
        // A failed spawn skips the read; both numbers must parse.
        const bool read = spawned == 0 && std::fscanf(out, "%lld %ld", &shown, &rss) == 2;
        std::fclose(out);
        int status = 0;
        if (spawned == 0)
            waitpid(pid, &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            bench.SkipWithError("the probe did not report a shown window");
            return;
        }
        bench.SetIterationTime(static_cast<double>(shown - start) / 1e9);
        // Overwritten each iteration, so the counter holds the last probe's peak, not a maximum
        // over iterations.
        maxRssKb = static_cast<double>(rss);
    }
    bench.counters["maxrss_kB"] = maxRssKb;
}

}  // namespace

BENCHMARK_CAPTURE(Startup, bare, std::string("bare"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(Startup, ventrik, std::string("ventrik"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
