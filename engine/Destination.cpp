#include <array>

#include "CodeMeanings.h"
#include "RuleTables.h"
#include "Unit11.h"

Byte ShiftMode(const TMachineState& state, Byte address)
{
    const TMicroWord& word = state.ProgMem[address & 15];
    return static_cast<Byte>((((word.M1 >> 3) & 1) << 1) | ((word.M0 >> 3) & 1));
}

void ShiftRight(TMachineState& state, Byte& reg, int RegCount)
{
    const Byte oldReg = reg & 15;
    const Byte oldRQ = state.RQ & 15;
    const TShiftInputs& in = RightShiftInputs[RegCount == 2][ShiftMode(state, state.PC)];
    reg = static_cast<Byte>((ShiftInBit(in.RonB, oldReg, oldRQ) << 3) | (oldReg >> 1));
    if (RegCount == 2)
        state.RQ = static_cast<Byte>((ShiftInBit(in.RQ, oldReg, oldRQ) << 3) | (oldRQ >> 1));
}

void ShiftLeft(TMachineState& state, Byte& reg, int RegCount)
{
    const Byte oldReg = reg & 15;
    const Byte oldRQ = state.RQ & 15;
    const TShiftInputs& in = LeftShiftInputs[RegCount == 2][ShiftMode(state, state.PC)];
    reg = static_cast<Byte>(((oldReg << 1) & 15) | ShiftInBit(in.RonB, oldReg, oldRQ));
    if (RegCount == 2)
        state.RQ = static_cast<Byte>(((oldRQ << 1) & 15) | ShiftInBit(in.RQ, oldReg, oldRQ));
}

namespace {

// The table's index: M1 bits 0-3, M0 bit 3, then F and RQ.
constexpr std::size_t StoreTableSize = 16 * 2 * 16 * 16;
constexpr std::size_t StoreIndex(Byte M1, Byte M0, Byte F, Byte RQ)
{
    return static_cast<std::size_t>((M1 & 15) << 9 | ((M0 >> 3) & 1) << 8 | (F & 15) << 4 | (RQ & 15));
}
static_assert(StoreIndex(0, 0, 0, 0) == 0 && StoreIndex(15, 8, 15, 15) == StoreTableSize - 1);

using TStoreTable = std::array<TStored, StoreTableSize>;

// Worked out once by the rules; a step only looks up.
const TStoreTable StoreTable = [] {
    TStoreTable table{};
    TMachineState scratch{};
    for (Byte M1 = 0; M1 < 16; ++M1)
        for (Byte M0 : {Byte(0), Byte(8)})
            for (Byte F = 0; F < 16; ++F)
                for (Byte RQ = 0; RQ < 16; ++RQ) {
                    scratch.ProgMem[0].M1 = M1;
                    scratch.ProgMem[0].M0 = M0;
                    scratch.RQ = RQ;
                    table[StoreIndex(M1, M0, F, RQ)] = StoreRule(scratch, F);
                }
    return table;
}();

}  // namespace

// The rules of the destination: F into RON[B] and RQ as the code says, then the shift.
TStored StoreRule(TMachineState state, Byte F)
{
    F &= 15;
    state.RQ &= 15;
    const TDestination& dest = Destinations[state.ProgMem[state.PC & 15].M1 & 7];
    Byte ronB = dest.WritesRonB ? F : 0;
    if (dest.WritesRQ)
        state.RQ = F;
    const int regCount = dest.WithRQ ? 2 : 1;
    if (dest.Shift == TShiftDirection::Right)
        ShiftRight(state, ronB, regCount);
    else if (dest.Shift == TShiftDirection::Left)
        ShiftLeft(state, ronB, regCount);
    return {ronB, state.RQ};
}

namespace {

// The step's own lookup, apart from StoreLookup so that the step inlines it whoever else looks up.
const TStored& StoredEntry(const TMachineState& state, Byte F)
{
    const TMicroWord& word = state.ProgMem[state.PC & 15];
    return StoreTable[StoreIndex(word.M1, word.M0, F, state.RQ)];
}

}  // namespace

TStored StoreLookup(const TMachineState& state, Byte F) { return StoredEntry(state, F); }

void StoreResult(TMachineState& state, Byte F)
{
    const TMicroWord& word = state.ProgMem[state.PC & 15];
    const TDestination& dest = Destinations[word.M1 & 7];
    const TStored stored = StoredEntry(state, F);
    if (dest.WritesRonB)
        state.RON[word.B & 15] = stored.RonB;
    if (dest.WritesRQ || dest.WithRQ)
        state.RQ = stored.RQ;
    // RON[A] is read after RON[B] was written, so with A = B code 2 shows F (the trainer's own).
    state.VS1Out = dest.Output == TOutput::RonA ? state.RON[word.A & 15] & 15 : F & 15;
}
