// A save stopped in the middle, as a crash or a power cut would stop it: the file keeps its old
// bytes whole, or the one copy of them beside it does, and nothing else is left in the folder.
// Where the file system has no unnamed files, the named new file that a killed save left is
// removed by the next save there, and a live save's is not, wherever that save runs.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "InOutError.h"
#include "Namespaces.h"
#include "RomFile.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int ReadyTimeoutMs = 60000;

std::string LeftoverOf(pid_t pid) { return ".ventrik-" + std::to_string(pid) + "-0.tmp"; }

// A save of name in a child process (SaveChild.cpp), stopped where it was asked to stop.
class TStoppedSave {
public:
    // Stops in the first flush to disk, or with a step before that file step.
    TStoppedSave(const std::string& name, bool named, int step = 0)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const std::string fd = std::to_string(ready[1]);
        const std::string stepText = std::to_string(step);
        Child = ::fork();
        if (Child == 0) {
            ::close(ready[0]);
            ::execl(VENTRIK_SAVE_CHILD, VENTRIK_SAVE_CHILD, fd.c_str(), name.c_str(), named ? "named" : "unnamed",
                    step ? "step" : nullptr, stepText.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        char byte = 0;
        Stopped = Child > 0 && ::poll(&wait, 1, ReadyTimeoutMs) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~TStoppedSave()
    {
        if (Child > 0 && !Ended)
            Kill();
    }
    TStoppedSave(const TStoppedSave&) = delete;
    TStoppedSave& operator=(const TStoppedSave&) = delete;

    // Whether the save reached the place where it stops; false where it ended before it.
    bool Reached() const { return Stopped; }
    pid_t Pid() const { return Child; }

    void Kill()
    {
        ::kill(Child, SIGKILL);
        Wait();
    }

    // Lets a stopped save go on, or waits for one that ended, and returns its exit status: 0,
    // or the code of its error.
    int Finish()
    {
        if (Stopped)
            ::kill(Child, SIGUSR1);
        return Wait();
    }

private:
    pid_t Child = -1;
    bool Stopped = false;
    bool Ended = false;

    int Wait()
    {
        int status = 0;
        ::waitpid(Child, &status, 0);
        Ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST(InterruptedSave, KilledInItsFlushLeavesOnlyTheWholeOldFile)
{
    TTestFolder folder;
    const TBytes old = Sequence(500);
    const std::string name = folder.MakeFile("prog.rom", old);

    TStoppedSave save(name, false);
    ASSERT_TRUE(save.Reached()) << "the save never reached its flush";
    save.Kill();

    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(EntriesOf(folder.Path("")), std::set<std::string>{"prog.rom"});
}

// A new file that nobody holds a lock on was left by a save that ended; one that a live save
// holds (here the test itself, as a save does from the moment it makes its file) stays.
TEST(InterruptedSave, NextSaveRemovesWhatAKilledOneLeftWithoutUnnamedFiles)
{
    TTestFolder folder;
    const TBytes old = Sequence(500);
    const std::string name = folder.MakeFile("prog.rom", old);
    const std::string live = LeftoverOf(::getpid());
    const int held = ::open(folder.MakeFile(live, {1, 2, 3}).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    TStoppedSave save(name, true);
    ASSERT_TRUE(save.Reached()) << "the save never reached its flush";
    save.Kill();
    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"prog.rom", LeftoverOf(save.Pid()), live}));

    WriteRomFile(TMachineState{}, name);
    ::close(held);

    EXPECT_EQ(ReadBytes(name), TBytes(RomSize, 0));
    EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"prog.rom", live}));
}

// A save in another PID namespace (a container, a sandboxed application) cannot see the
// process of a live save here: the live save's new file stays, and the live save succeeds.
TEST(InterruptedSave, LiveSaveKeepsItsFileFromASaveInAnotherPidNamespace)
{
    TTestFolder folder;
    const std::string name = folder.MakeFile("prog.rom", Sequence(500));
    const std::string other = folder.MakeFile("other.rom", Sequence(300));
    TStoppedSave live(name, true);
    ASSERT_TRUE(live.Reached()) << "the save never reached its flush";

    const int sweep = RunInNamespaces(false, true, [&] {
        try {
            WriteRomFile(TMachineState{}, other);
            return 0;
        } catch (const EInOutError& error) {
            return error.ErrorCode;
        }
    });
    if (sweep == NamespacesRefused)
        GTEST_SKIP() << "this machine does not let the test make a PID namespace";
    EXPECT_EQ(sweep, 0);
    EXPECT_TRUE(EntriesOf(folder.Path("")).contains(LeftoverOf(live.Pid())));

    EXPECT_EQ(live.Finish(), 0);
    EXPECT_EQ(ReadBytes(name), TBytes(RomSize, 0));
    EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"other.rom", "prog.rom"}));
}

// Saves written in place (the file has a second name) killed at random steps, with and without
// unnamed files: the folder never holds more than one copy of the old bytes, and whatever the
// file holds, either it or that copy is a whole version of it. The first save that succeeds
// leaves nothing but the file.
TEST(InterruptedSave, RandomKillsLeaveAtMostOneCopyOfTheOldBytes)
{
    constexpr int Kills = 200;
    constexpr int MostSteps = 12;  // a few more than an in-place save takes
    constexpr unsigned Seed = 20261214;
    TTestFolder folder;
    const TBytes old = Sequence(500);
    const TBytes saved(RomSize, 0);
    const std::string name = folder.MakeFile("prog.rom", old);
    ASSERT_EQ(::link(name.c_str(), folder.Path("other.rom").c_str()), 0);
    const auto whole = [&](const TBytes& bytes) { return bytes == old || bytes == saved; };

    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> step(1, MostSteps);
    std::bernoulli_distribution named(0.5);
    for (int kills = 0; kills < Kills;) {
        TStoppedSave save(name, named(random), step(random));
        if (save.Reached()) {
            save.Kill();
            ++kills;
        } else {
            ASSERT_EQ(save.Finish(), 0);
        }
        std::set<std::string> copies;
        for (const std::string& entry : EntriesOf(folder.Path("")))
            if (entry.ends_with(".old"))
                copies.insert(entry);
        ASSERT_LE(copies.size(), 1u) << "after " << kills << " kills";
        const TBytes bytes = ReadBytes(name);
        ASSERT_TRUE(whole(bytes) || (copies.size() == 1 && whole(ReadBytes(folder.Path(*copies.begin())))))
            << "after " << kills << " kills the file holds " << bytes.size() << " bytes and no whole copy";
    }

    WriteRomFile(TMachineState{}, name);
    EXPECT_EQ(ReadBytes(name), saved);
    EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"other.rom", "prog.rom"}));
}

}  // namespace
