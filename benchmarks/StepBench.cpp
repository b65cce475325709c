// Steps per second of the engine on two programs of the trace runner's golden set: the
// countdown loop, and a loop that executes every ALU, destination and sequencer code; and the
// same with each step described before it is taken, as a front end that explains its steps does.

#include <benchmark/benchmark.h>

#include <string>

#include "RomFile.h"
#include "StepDescription.h"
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

void DescribeProgram(benchmark::State& bench, const std::string& rom)
{
    TMachineState state{};
    LoadProgramFile(state, std::string(VENTRIK_GOLDEN_DIR) + "/" + rom);
    for (auto _ : bench) {
        const TStepDescription step = DescribeStep(state);
        benchmark::DoNotOptimize(step);
        StepMachine(state);
        benchmark::DoNotOptimize(state);
    }
    bench.SetItemsProcessed(bench.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(StepProgram, Countdown, "countdown.rom");
BENCHMARK_CAPTURE(StepProgram, AllCodes, "allcodes.rom");
BENCHMARK_CAPTURE(DescribeProgram, Countdown, "countdown.rom");
BENCHMARK_CAPTURE(DescribeProgram, AllCodes, "allcodes.rom");
