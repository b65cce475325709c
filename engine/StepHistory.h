#pragma once
// The history of a run: the record it started from and, for every step since, the bytes that
// step changed, so that the machine can be taken back step by step and forward again. A step is
// kept as each changed byte's offset and the bits it changed (before XOR after), the same
// XOR undoing and redoing it, with its count of changes at both ends so that the list can be
// walked either way: about twelve bytes a step. A whole record every CheckpointEvery steps lets
// the record after any step be rebuilt in a bounded time, for the rows of a view of the history
// and for going straight to a step.
//
// Plain data over the standard library; no step is run here, only changes replayed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "StepDescription.h"
#include "Unit11.h"

class TStepHistory {
public:
    // The whole records kept: one after every CheckpointEvery steps.
    static constexpr std::size_t CheckpointEvery = 256;

    // Starts a history (empty) from this record; Current is that record.
    void Start(const TMachineState& start);
    // Forgets everything: no start, no steps.
    void Clear();
    bool Started() const { return !Checkpoints.empty(); }

    // The steps recorded, and how many of them are applied to Current (0: the start).
    std::size_t Count() const { return StepCount; }
    std::size_t Position() const { return StepPosition; }
    const TMachineState& Current() const { return CurrentRecord; }
    const TMachineState& StartRecord() const { return Checkpoints.front().Record; }

    // Records a step taken from Current with these changes (DescribeStep's, in any order) and
    // applies them to Current. Steps after Position (undone ones) are dropped first.
    void Record(std::span<const TByteChange> changes);
    // Takes Current back one step, or forward one step again; false (nothing done) at the start
    // or at the last step recorded.
    bool Back();
    bool Forward();
    // Current becomes the record after step `step` (0: the start); a step beyond Count goes to
    // the last one.
    void GoTo(std::size_t step);

    // The record after step `step` (0: the start; beyond Count: after the last), rebuilt from
    // the nearest whole record before it.
    TMachineState RecordAfter(std::size_t step) const;
    // The record before the step at Position (that step undone), or Current at the start.
    TMachineState BeforeCurrent() const;

    // The bytes the history holds (its lists' capacity included).
    std::size_t MemoryBytes() const;

private:
    struct TCheckpoint {
        TMachineState Record;
        std::size_t Offset;  // where the step after it starts in Changes
    };

    // Applies the step starting at `offset` forward to `record` and returns the offset of the
    // next one; Undo the step ending at `end` and returns where it starts.
    std::size_t Redo(TMachineState& record, std::size_t offset) const;
    std::size_t Undo(TMachineState& record, std::size_t end) const;

    // Per step: count, count pairs (offset, before XOR after), count.
    std::vector<std::uint8_t> Changes;
    std::vector<TCheckpoint> Checkpoints;
    TMachineState CurrentRecord{};
    std::size_t CurrentOffset = 0;  // where the step after Position starts in Changes
    std::size_t StepCount = 0;
    std::size_t StepPosition = 0;
};
