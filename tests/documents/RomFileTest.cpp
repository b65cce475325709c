// The microprogram file: 128 bytes of program memory, every byte unchanged both ways.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "RomFile.h"
#include "TestFolder.h"

namespace {

// Copies exactly RomSize bytes from ProgMem, so a check sees the program memory and nothing else.
TBytes ProgramBytes(const TMachineState& state)
{
    const auto* bytes = reinterpret_cast<const Byte*>(state.ProgMem);
    return TBytes(bytes, bytes + RomSize);
}

TBytes StateBytes(const TMachineState& state)
{
    // Takes the whole struct, padding included, so a byte the load leaves unset or sets wrongly
    // makes the comparison fail.
    const auto* bytes = reinterpret_cast<const Byte*>(&state);
    return TBytes(bytes, bytes + sizeof state);
}

TMachineState DirtyState()
{
    TMachineState state;
    // A non-zero fill, so a field that a load fails to reset keeps this pattern instead of
    // matching a zeroed state by chance.
    std::memset(&state, 0xA5, sizeof state);
    return state;
}

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    // 07777 keeps the permission, set-user, set-group and sticky bits and drops the file type.
    return st.st_mode & 07777;
}

class RomFile : public testing::Test {
protected:
    TTestFolder Folder;
};

TEST_F(RomFile, RoundTripKeepsEveryByteAndResetsRegisters)
{
    TMachineState written = DirtyState();
    TBytes program(RomSize);
    for (std::size_t i = 0; i < RomSize; ++i)
        program[i] = static_cast<Byte>(0xFF - i);
    std::memcpy(written.ProgMem, program.data(), RomSize);
    const std::string name = Folder.Path("program.rom");

    WriteRomFile(written, name);
    TMachineState read = DirtyState();
    LoadProgramFile(read, name);

    EXPECT_EQ(ReadBytes(name), program);
    EXPECT_EQ(ProgramBytes(read), program);
    EXPECT_EQ(StateBytes(read), [&] {
        // The expected state is the reset that InitMachine gives, with the program memory then
        // overwritten by the file's bytes.
        TMachineState expected = DirtyState();
        InitMachine(expected);
        std::memcpy(expected.ProgMem, program.data(), RomSize);
        return StateBytes(expected);
    }());
}

TEST_F(RomFile, DefaultProgramReplacesALongerFileWhole)
{
    TMachineState state = DirtyState();
    InitMachine(state);
    const std::string name = Folder.MakeFile("program.rom", TBytes(500, 0x77));

    WriteRomFile(state, name);

    // Eight bytes repeated 16 times make 128, so the 500-byte file must be cut to the new length,
    // not overwritten at its start.
    EXPECT_EQ(ReadBytes(name), Repeat({0x00, 0x00, 0x00, 0x04, 0x07, 0x01, 0x02, 0x00}, 16));
}

TEST_F(RomFile, LongerFileGivesItsFirst128Bytes)
{
    const TBytes content = Sequence(200);
    TMachineState state = DirtyState();

    LoadProgramFile(state, Folder.MakeFile("long.rom", content));

    EXPECT_EQ(ProgramBytes(state), TBytes(content.begin(), content.begin() + RomSize));
}

// Reading asks for nothing but reading: a file without write permission loads.
TEST_F(RomFile, FileWithoutWritePermissionIsRead)
{
    const TBytes content = Sequence(RomSize);
    for (unsigned mode : {0444u, 0400u}) {
        SCOPED_TRACE(mode);
        TMachineState state = DirtyState();
        LoadProgramFile(state, Folder.MakeFile("read-only-" + std::to_string(mode) + ".rom", content, mode));
        EXPECT_EQ(ProgramBytes(state), content);
    }
}

TEST_F(RomFile, EmptyNameOnlyClearsTheMachine)
{
    TMachineState state = DirtyState();
    TMachineState cleared = DirtyState();
    InitMachine(cleared);

    LoadProgramFile(state, "");

    EXPECT_EQ(StateBytes(state), StateBytes(cleared));
}

TEST_F(RomFile, ExistingFileKeepsItsPermissionsNewFileGetsTheUmaskDefault)
{
    const TMachineState state = DirtyState();
    // Modes such as 0606 and 0755 differ from any umask default, so a save that made a fresh file
    // would show here.
    for (unsigned mode : {0600u, 0640u, 0606u, 0755u}) {
        SCOPED_TRACE(mode);
        const std::string name = Folder.MakeFile("kept.rom", Sequence(10), mode);
        WriteRomFile(state, name);
        EXPECT_EQ(ModeOf(name), mode);
    }

    // The umask can only be read by setting it, so the old mask is put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const std::string fresh = Folder.Path("fresh.rom");
    WriteRomFile(state, fresh);
    // With a mask of 022, a new file gets 0666 & ~022 = 0644.
    EXPECT_EQ(ModeOf(fresh), 0666u & ~mask);
}

}  // namespace
