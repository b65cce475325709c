// A microprogram file of arbitrary bytes, loaded as the window's Open loads it and stepped 64
// times. A file shorter than a record must fail with "Read beyond end of file"; a loaded
// machine starts from reset registers, so every register it shows stays within its width.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "InOutError.h"
#include "MachineInvariants.h"
#include "RomFile.h"

namespace {

// On a memory file system, so the file steps stay cheap.
const std::string RomName = "/dev/shm/ventrik-fuzz-" + std::to_string(getpid()) + ".rom";

void WriteFile(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(RomName.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
}

bool WithinWidths(const TMachineState& state)
{
    for (Byte slot : state.Stack)
        if (slot > 15)
            return false;
    for (Byte reg : state.RON)
        if (reg > 15)
            return false;
    return state.SP <= 3 && state.RQ <= 15 && state.StReg <= 15;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFile(data, size);
    const auto state = std::make_unique<TMachineState>();
    try {
        LoadProgramFile(*state, RomName);
    } catch (const EInOutError& error) {
        if (size >= RomSize || error.ErrorCode != ReadBeyondEndCode)
            std::abort();
        return 0;
    }
    if (size < RomSize)
        std::abort();
    CheckDecodeLines(*state);
    for (int i = 0; i < 64; ++i) {
        CheckedStep(*state);
        if (!WithinWidths(*state))
            std::abort();
    }
    return 0;
}
