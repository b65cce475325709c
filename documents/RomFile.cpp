/*
 * Moves program memory to and from microprogram files, always through the shared RomBuffer.
 */
#include "RomFile.h"

#include <cstring>
#include <span>

#include "FileAccess.h"

std::array<Byte, RomSize> RomBuffer{};

void WriteRomFile(const TMachineState& state, const std::string& name)
{
    std::memcpy(RomBuffer.data(), state.ProgMem, RomSize);
    ReplaceFile(name, std::as_bytes(std::span(RomBuffer)));
}

void ReadRomFile(const std::string& name) { ReadRecord(name, std::as_writable_bytes(std::span(RomBuffer))); }

void LoadProgramFile(TMachineState& state, const std::string& name)
{
    if (name.empty()) {
        InitMachine(state);
        return;
    }
    // The read fills RomBuffer before InitMachine, so a read that raises leaves the state
    // untouched.
    ReadRomFile(name);
    InitMachine(state);
    std::memcpy(state.ProgMem, RomBuffer.data(), RomSize);
}
