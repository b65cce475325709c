// The history of a run against the run itself: random programs stepped by the engine, recorded
// from their descriptions, then walked back, forward, straight to a step, and cut by a step
// taken after steps back. Every record the history gives must be the one the run had there.

#include <cstddef>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "RandomRecords.h"
#include "StepDescription.h"
#include "StepHistory.h"

namespace {

bool Same(const TMachineState& x, const TMachineState& y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The records of a run of `steps` steps from `start`, the start first, each step recorded.
std::vector<TMachineState> RecordRun(TStepHistory& history, TMachineState start, std::size_t steps)
{
    std::vector<TMachineState> run{start};
    history.Start(start);
    for (std::size_t i = 0; i < steps; ++i) {
        const TStepDescription step = DescribeStep(start);
        StepMachine(start);
        history.Record(ChangedBytes(step));
        run.push_back(start);
    }
    return run;
}

struct TRunKind {
    const char* Name;
    TMachineState (RandomRecords::*Next)();
    std::size_t Steps;
};

// Runs crossing several whole records, one ending on one, and runs from records the engine
// would never leave (bytes above their widths).
constexpr TRunKind RunKinds[] = {
    {"short in range", &RandomRecords::NextInRange, 10},
    {"long in range", &RandomRecords::NextInRange, 3 * TStepHistory::CheckpointEvery + 17},
    {"ends on a whole record", &RandomRecords::NextInRange, 2 * TStepHistory::CheckpointEvery},
    {"whole bytes", &RandomRecords::Next, TStepHistory::CheckpointEvery + 5},
    {"mixed", &RandomRecords::NextMixed, 1000},
};

TEST(StepHistory, BackAndForwardGiveEveryRecordOfTheRun)
{
    RandomRecords random;
    for (const TRunKind& kind : RunKinds)
        for (int program = 0; program < 8; ++program) {
            SCOPED_TRACE(kind.Name);
            TStepHistory history;
            const std::vector<TMachineState> run = RecordRun(history, (random.*kind.Next)(), kind.Steps);
            ASSERT_EQ(history.Count(), kind.Steps);
            ASSERT_TRUE(Same(history.Current(), run.back()));
            for (std::size_t k = kind.Steps; k > 0; --k) {
                ASSERT_TRUE(Same(history.BeforeCurrent(), run[k - 1])) << "before step " << k;
                ASSERT_TRUE(history.Back());
                ASSERT_TRUE(Same(history.Current(), run[k - 1])) << "back to step " << k - 1;
            }
            EXPECT_FALSE(history.Back());
            EXPECT_TRUE(Same(history.Current(), history.StartRecord()));
            for (std::size_t k = 1; k <= kind.Steps; ++k) {
                ASSERT_TRUE(history.Forward());
                ASSERT_TRUE(Same(history.Current(), run[k])) << "forward to step " << k;
            }
            EXPECT_FALSE(history.Forward());
        }
}

TEST(StepHistory, AnyStepIsReachedStraight)
{
    RandomRecords random;
    TStepHistory history;
    const std::size_t steps = 3 * TStepHistory::CheckpointEvery + 1;
    const std::vector<TMachineState> run = RecordRun(history, random.NextInRange(), steps);
    const std::size_t at[] = {0, 1, TStepHistory::CheckpointEvery - 1, TStepHistory::CheckpointEvery,
                              TStepHistory::CheckpointEvery + 1, steps - 1, steps};
    for (const std::size_t k : at) {
        EXPECT_TRUE(Same(history.RecordAfter(k), run[k])) << "after step " << k;
        history.GoTo(k);
        EXPECT_EQ(history.Position(), k);
        EXPECT_TRUE(Same(history.Current(), run[k])) << "gone to step " << k;
        if (k < steps) {
            ASSERT_TRUE(history.Forward());
            EXPECT_TRUE(Same(history.Current(), run[k + 1])) << "forward from step " << k;
        }
    }
    history.GoTo(steps + 10);
    EXPECT_EQ(history.Position(), steps);
    EXPECT_TRUE(Same(history.RecordAfter(steps + 10), run.back()));
}

// A step taken after steps back goes on from there: the undone steps are gone, whole records
// beyond the cut among them, and the new run is recorded as any other. The new run parts from
// the old by a first step of its own (a register's byte changed), then steps as the engine does.
TEST(StepHistory, AStepAfterStepsBackDropsTheUndoneSteps)
{
    RandomRecords random;
    TStepHistory history;
    const std::size_t steps = 2 * TStepHistory::CheckpointEvery + 3;
    const std::vector<TMachineState> old = RecordRun(history, random.NextInRange(), steps);
    const std::size_t cut = TStepHistory::CheckpointEvery - 2;
    for (std::size_t k = steps; k > cut; --k)
        history.Back();

    std::vector<TMachineState> run(old.begin(), old.begin() + cut + 1);
    TMachineState record = run.back();
    const Byte ron0 = record.RON[0];
    const TByteChange own{offsetof(TMachineState, RON), ron0, Byte(ron0 ^ 9)};
    history.Record({&own, 1});
    record.RON[0] = own.After;
    run.push_back(record);
    for (std::size_t k = 0; k < 2 * TStepHistory::CheckpointEvery; ++k) {
        const TStepDescription step = DescribeStep(record);
        StepMachine(record);
        history.Record(ChangedBytes(step));
        run.push_back(record);
    }
    ASSERT_EQ(history.Count(), run.size() - 1);
    EXPECT_FALSE(history.Forward());
    EXPECT_TRUE(Same(history.Current(), run.back()));
    for (std::size_t k = 0; k < run.size(); ++k)
        EXPECT_TRUE(Same(history.RecordAfter(k), run[k])) << "after step " << k;
    for (std::size_t k = run.size() - 1; k > 0; --k)
        ASSERT_TRUE(history.Back());
    EXPECT_TRUE(Same(history.Current(), old.front()));
}

TEST(StepHistory, ClearForgetsTheStartAndEveryStep)
{
    RandomRecords random;
    TStepHistory history;
    RecordRun(history, random.NextInRange(), 20);
    history.Clear();
    EXPECT_FALSE(history.Started());
    EXPECT_EQ(history.Count(), 0u);
    EXPECT_EQ(history.Position(), 0u);
    EXPECT_FALSE(history.Back());
    EXPECT_FALSE(history.Forward());
}

}  // namespace
