// Steps per second of the engine on two programs of the trace runner's golden set: the
// countdown loop, and a loop that executes every ALU, destination and sequencer code.

#include <benchmark/benchmark.h>

#include <string>

#include "RomFile.h"
#include "Unit11.h"

namespace {

void StepProgram(benchmark::State& bench, const std::string& rom)
{
    TMachineState state{};
    LoadProgramFile(state, std::string(VENTRIK_GOLDEN_DIR) + "/" + rom);
    for (auto _ : bench) {
        StepMachine(state);
        benchmark::DoNotOptimize(state);
    }
    bench.SetItemsProcessed(bench.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(StepProgram, Countdown, "countdown.rom");
BENCHMARK_CAPTURE(StepProgram, AllCodes, "allcodes.rom");
