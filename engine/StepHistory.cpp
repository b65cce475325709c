#include "StepHistory.h"

#include <algorithm>

namespace {

Byte* Bytes(TMachineState& record) { return reinterpret_cast<Byte*>(&record); }

}  // namespace

void TStepHistory::Start(const TMachineState& start)
{
    Clear();
    Checkpoints.push_back({start, 0});
    CurrentRecord = start;
}

void TStepHistory::Clear()
{
    Changes.clear();
    Checkpoints.clear();
    CurrentRecord = {};
    CurrentOffset = 0;
    StepCount = 0;
    StepPosition = 0;
}

void TStepHistory::Record(std::span<const TByteChange> changes)
{
    if (!Started())
        Start(CurrentRecord);
    if (StepPosition < StepCount) {
        Changes.resize(CurrentOffset);
        Checkpoints.resize(StepPosition / CheckpointEvery + 1);
        StepCount = StepPosition;
    }
    // A step changes at most MaxStepChanges bytes; a change that changes nothing is left out.
    std::uint8_t count = 0;
    const std::size_t head = Changes.size();
    Changes.push_back(0);
    for (const TByteChange& change : changes) {
        const Byte bits = change.Before ^ change.After;
        if (bits == 0 || change.Offset >= sizeof(TMachineState))
            continue;
        Changes.push_back(change.Offset);
        Changes.push_back(bits);
        Bytes(CurrentRecord)[change.Offset] ^= bits;
        ++count;
    }
    Changes[head] = count;
    Changes.push_back(count);
    CurrentOffset = Changes.size();
    StepCount = ++StepPosition;
    if (StepPosition % CheckpointEvery == 0)
        Checkpoints.push_back({CurrentRecord, CurrentOffset});
}

std::size_t TStepHistory::Redo(TMachineState& record, std::size_t offset) const
{
    const std::size_t count = Changes[offset];
    for (std::size_t i = 0; i < count; ++i)
        Bytes(record)[Changes[offset + 1 + 2 * i]] ^= Changes[offset + 2 + 2 * i];
    return offset + 2 + 2 * count;
}

std::size_t TStepHistory::Undo(TMachineState& record, std::size_t end) const
{
    const std::size_t count = Changes[end - 1];
    const std::size_t start = end - 2 - 2 * count;
    for (std::size_t i = 0; i < count; ++i)
        Bytes(record)[Changes[start + 1 + 2 * i]] ^= Changes[start + 2 + 2 * i];
    return start;
}

bool TStepHistory::Back()
{
    if (StepPosition == 0)
        return false;
    CurrentOffset = Undo(CurrentRecord, CurrentOffset);
    --StepPosition;
    return true;
}

bool TStepHistory::Forward()
{
    if (StepPosition >= StepCount)
        return false;
    CurrentOffset = Redo(CurrentRecord, CurrentOffset);
    ++StepPosition;
    return true;
}

void TStepHistory::GoTo(std::size_t step)
{
    if (!Started())
        return;
    step = std::min(step, StepCount);
    const TCheckpoint& from = Checkpoints[step / CheckpointEvery];
    CurrentRecord = from.Record;
    CurrentOffset = from.Offset;
    for (std::size_t k = step / CheckpointEvery * CheckpointEvery; k < step; ++k)
        CurrentOffset = Redo(CurrentRecord, CurrentOffset);
    StepPosition = step;
}

TMachineState TStepHistory::RecordAfter(std::size_t step) const
{
    if (!Started())
        return CurrentRecord;
    step = std::min(step, StepCount);
    const TCheckpoint& from = Checkpoints[step / CheckpointEvery];
    TMachineState record = from.Record;
    std::size_t offset = from.Offset;
    for (std::size_t k = step / CheckpointEvery * CheckpointEvery; k < step; ++k)
        offset = Redo(record, offset);
    return record;
}

TMachineState TStepHistory::BeforeCurrent() const
{
    TMachineState record = CurrentRecord;
    if (StepPosition > 0)
        Undo(record, CurrentOffset);
    return record;
}

std::size_t TStepHistory::MemoryBytes() const
{
    return sizeof *this + Changes.capacity() + Checkpoints.capacity() * sizeof(TCheckpoint);
}
