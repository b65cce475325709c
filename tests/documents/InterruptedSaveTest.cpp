// A save killed while it flushes the new file to disk, as a crash or a power cut would stop it:
// the file keeps its old bytes whole and nothing else is left in the folder. Where the file
// system has no unnamed files, the named one left behind is removed by the next save there.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "RomFile.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int ReadyTimeoutMs = 60000;

std::string LeftoverOf(pid_t pid) { return ".ventrik-" + std::to_string(pid) + "-0.tmp"; }

// Starts a save of name in a child process (SaveChild.cpp), waits until it flushes, kills it
// there and returns its process number, or 0 when it never got that far.
pid_t KillSaveInItsFlush(const std::string& name, bool named)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return 0;
    const std::string fd = std::to_string(ready[1]);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::execl(VENTRIK_SAVE_CHILD, VENTRIK_SAVE_CHILD, fd.c_str(), name.c_str(), named ? "named" : nullptr, nullptr);
        ::_exit(127);
    }
    ::close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    const bool flushing = child > 0 && ::poll(&wait, 1, ReadyTimeoutMs) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return flushing ? child : 0;
}

TEST(InterruptedSave, KilledInItsFlushLeavesOnlyTheWholeOldFile)
{
    TTestFolder folder;
    const TBytes old = Sequence(500);
    const std::string name = folder.MakeFile("prog.rom", old);

    ASSERT_NE(KillSaveInItsFlush(name, false), 0) << "the save never reached its flush";

    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(EntriesOf(folder.Path("")), std::set<std::string>{"prog.rom"});
}

// A leftover of a process that still runs (here the one that started the tests) stays.
TEST(InterruptedSave, NextSaveRemovesWhatAKilledOneLeftWithoutUnnamedFiles)
{
    TTestFolder folder;
    const TBytes old = Sequence(500);
    const std::string name = folder.MakeFile("prog.rom", old);
    const std::string running = LeftoverOf(::getppid());
    folder.MakeFile(running, {1, 2, 3});

    const pid_t killed = KillSaveInItsFlush(name, true);
    ASSERT_NE(killed, 0) << "the save never reached its flush";
    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"prog.rom", LeftoverOf(killed), running}));

    WriteRomFile(TMachineState{}, name);

    EXPECT_EQ(ReadBytes(name), TBytes(RomSize, 0));
    EXPECT_EQ(EntriesOf(folder.Path("")), (std::set<std::string>{"prog.rom", running}));
}

}  // namespace
