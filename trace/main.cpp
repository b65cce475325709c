// ventrik-trace: runs a microprogram on the engine without the window and prints what each
// step did. Any error ends the run with one line on stderr and exit status 2.

#include <cstring>
#include <iostream>
#include <string>

#include "Errors.h"
#include "HexRecord.h"
#include "RomFile.h"
#include "TraceFormat.h"
#include "TraceOptions.h"

namespace {

// The starting record: a file alone is loaded as the window's Open does; a file with a state
// record supplies the program memory of that record.
TMachineState StartState(const TTraceOptions& options)
{
    TMachineState state{};
    if (!options.State) {
        LoadProgramFile(state, options.RomName);
        return state;
    }
    state = *options.State;
    if (!options.RomName.empty()) {
        ReadRomFile(options.RomName);
        std::memcpy(state.ProgMem, RomBuffer.data(), RomSize);
    }
    return state;
}

void Run(const TTraceOptions& options)
{
    TMachineState state = StartState(options);
    const int stepWidth = static_cast<int>(std::to_string(options.Steps).size());
    if (options.Output == TTraceOutput::Csv)
        WriteCsvHeader(std::cout);
    for (std::uint64_t step = 1; step <= options.Steps; ++step) {
        const TMachineState before = state;
        StepMachine(state);
        if (options.Output == TTraceOutput::Text)
            WriteTextStep(std::cout, step, stepWidth, before, state);
        else if (options.Output == TTraceOutput::Csv)
            WriteCsvStep(std::cout, step, before, state);
    }
    if (options.Output == TTraceOutput::Dump)
        std::cout << HexRecord(state) << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    TTraceOptions options;
    try {
        options = ParseTraceOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
    } catch (const ETraceArgument& error) {
        std::cerr << "ventrik-trace: " << error.what() << " (" << TraceUsage << ")\n";
        return 2;
    }
    try {
        Run(options);
    } catch (const EInOutError& error) {
        std::cerr << "ventrik-trace: " << options.RomName << ": " << error.what() << '\n';
        return 2;
    }
    return 0;
}
