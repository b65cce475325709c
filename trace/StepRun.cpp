#include "StepRun.h"

#include <cstring>

#include "RomFile.h"

TMachineState StartState(const TTraceOptions& options, const std::string& romName)
{
    TMachineState state{};
    if (!options.State) {
        LoadProgramFile(state, romName);
    } else {
        state = *options.State;
        if (!romName.empty()) {
            ReadRomFile(romName);
            std::memcpy(state.ProgMem, RomBuffer.data(), RomSize);
        }
    }
    for (const auto& set : options.Sets)
        SetRegister(state, *set.Register, set.Value);
    return state;
}
