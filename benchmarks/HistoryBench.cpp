// The history of a run at a depth of a million steps, on the golden loop that executes every
// ALU, destination and sequencer code: the bytes it holds per step (counter BytesPerStep), a
// step back and forward again at that depth, a step recorded, and the record after a step far
// back rebuilt (what a row of the history's view costs).

#include <benchmark/benchmark.h>

#include <string>

#include "RomFile.h"
#include "StepDescription.h"
#include "StepHistory.h"
#include "Unit11.h"

namespace {

constexpr std::size_t Depth = 1'000'000;

void RecordSteps(TStepHistory& history, const std::string& rom, std::size_t steps)
{
    TMachineState state{};
    LoadProgramFile(state, std::string(VENTRIK_GOLDEN_DIR) + "/" + rom);
    history.Start(state);
    for (std::size_t i = 0; i < steps; ++i) {
        const TStepDescription step = DescribeStep(state);
        StepMachine(state);
        history.Record(ChangedBytes(step));
    }
}

const TStepHistory& DeepHistory()
{
    static const TStepHistory history = [] {
        TStepHistory made;
        RecordSteps(made, "allcodes.rom", Depth);
        return made;
    }();
    return history;
}

void MemoryPerStep(benchmark::State& bench)
{
    for (auto _ : bench) {
        TStepHistory history;
        RecordSteps(history, bench.range(0) == 0 ? "allcodes.rom" : "countdown.rom", Depth);
        bench.counters["BytesPerStep"] = double(history.MemoryBytes()) / Depth;
        bench.counters["MegabytesAtDepth"] = double(history.MemoryBytes()) / (1 << 20);
    }
}

void BackAndForwardAtDepth(benchmark::State& bench)
{
    TStepHistory history = DeepHistory();
    for (auto _ : bench) {
        history.Back();
        benchmark::DoNotOptimize(history.Current());
        history.Forward();
        benchmark::DoNotOptimize(history.Current());
    }
    bench.SetItemsProcessed(2 * bench.iterations());
}

// The form's step back also rebuilds the record before the step it shows.
void BackShownAtDepth(benchmark::State& bench)
{
    TStepHistory history = DeepHistory();
    for (auto _ : bench) {
        if (!history.Back())
            history.GoTo(Depth);
        const TStepDescription step = DescribeStep(history.BeforeCurrent());
        benchmark::DoNotOptimize(step);
    }
}

void RecordAtDepth(benchmark::State& bench)
{
    TStepHistory history = DeepHistory();
    TMachineState state = history.Current();
    for (auto _ : bench) {
        const TStepDescription step = DescribeStep(state);
        StepMachine(state);
        history.Record(ChangedBytes(step));
        history.Back();  // keeps the depth: the next step replaces this one
    }
}

void RowFarBack(benchmark::State& bench)
{
    const TStepHistory& history = DeepHistory();
    std::size_t step = TStepHistory::CheckpointEvery - 1;  // the most steps replayed from a whole record
    for (auto _ : bench) {
        const TStepDescription row = DescribeStep(history.RecordAfter(step));
        benchmark::DoNotOptimize(row);
        step = (step + 7 * TStepHistory::CheckpointEvery) % Depth;
    }
}

}  // namespace

BENCHMARK(MemoryPerStep)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BackAndForwardAtDepth)->Unit(benchmark::kNanosecond);
BENCHMARK(BackShownAtDepth)->Unit(benchmark::kNanosecond);
BENCHMARK(RecordAtDepth)->Unit(benchmark::kNanosecond);
BENCHMARK(RowFarBack)->Unit(benchmark::kMicrosecond);
