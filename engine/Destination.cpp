#include <array>

#include "RuleTables.h"
#include "Unit11.h"

namespace {

enum class TShift : Byte { None, Right, Left };

// Destination code I6-8: what receives F and how RON[B] is shifted on the way.
struct TDestination {
    bool StoreRON;  // RON[B] := F
    bool StoreRQ;   // RQ := F
    TShift Shift;   // then shift RON[B] in place
    int RegCount;   // 1: RON[B] alone; 2: RON[B] with RQ
    bool OutputA;   // VS1Out := RON[A] instead of F
};

using enum TShift;

constexpr TDestination Destinations[8] = {
    {false, true, None, 0, false},   // 0 PQ=F
    {false, false, None, 0, false},  // 1 Y=F
    {true, false, None, 0, true},    // 2 RON(B)=F, Y=RON(A)
    {true, false, None, 0, false},   // 3 RON(B)=F
    {true, false, Right, 2, false},  // 4 RON(B)=F/2, PQ=PQ/2
    {true, false, Right, 1, false},  // 5 RON(B)=F/2
    {true, false, Left, 2, false},   // 6 RON(B)=F*2, PQ=PQ*2
    {true, false, Left, 1, false},   // 7 RON(B)=F*2
};

// The bit that enters a shifted register: nothing, or one bit of the old RON[B] or old RQ.
enum class TShiftIn : Byte { Zero, RegBit0, RegBit3, RQBit0, RQBit3 };

struct TShiftInputs {
    TShiftIn Reg;  // enters RON[B]
    TShiftIn RQ;   // enters RQ (when shifted with it)
};

using enum TShiftIn;

// Indexed [shifted together with RQ][mode]. A right shift fills bit 3, a left shift bit 0. The
// mode's low bit is bit 3 of M0, the operand-source byte; alone, mode 2 rotates as mode 1 does
// and a left shift in mode 3 is a logical one (the trainer's own).
constexpr TShiftInputs RightInputs[2][4] = {
    {{Zero, Zero}, {RegBit0, Zero}, {RegBit0, Zero}, {RegBit3, Zero}},
    {{Zero, Zero}, {RegBit0, RQBit0}, {RQBit0, RegBit0}, {RegBit3, RegBit0}},
};

constexpr TShiftInputs LeftInputs[2][4] = {
    {{Zero, Zero}, {RegBit3, Zero}, {RegBit3, Zero}, {Zero, Zero}},
    {{Zero, Zero}, {RegBit3, RQBit3}, {RQBit3, RegBit3}, {RQBit3, Zero}},
};

Byte InputBit(TShiftIn which, Byte reg, Byte rq)
{
    switch (which) {
    case Zero:
        return 0;
    case RegBit0:
        return reg & 1;
    case RegBit3:
        return (reg >> 3) & 1;
    case RQBit0:
        return rq & 1;
    case RQBit3:
        return (rq >> 3) & 1;
    }
    return 0;
}

}  // namespace

Byte ShiftMode(const TMachineState& state, Byte address)
{
    const TMicroWord& word = state.ProgMem[address & 15];
    return static_cast<Byte>((((word.M1 >> 3) & 1) << 1) | ((word.M0 >> 3) & 1));
}

void ShiftRight(TMachineState& state, Byte& reg, int RegCount)
{
    const Byte oldReg = reg & 15;
    const Byte oldRQ = state.RQ & 15;
    const TShiftInputs& in = RightInputs[RegCount == 2][ShiftMode(state, state.PC)];
    reg = static_cast<Byte>((InputBit(in.Reg, oldReg, oldRQ) << 3) | (oldReg >> 1));
    if (RegCount == 2)
        state.RQ = static_cast<Byte>((InputBit(in.RQ, oldReg, oldRQ) << 3) | (oldRQ >> 1));
}

void ShiftLeft(TMachineState& state, Byte& reg, int RegCount)
{
    const Byte oldReg = reg & 15;
    const Byte oldRQ = state.RQ & 15;
    const TShiftInputs& in = LeftInputs[RegCount == 2][ShiftMode(state, state.PC)];
    reg = static_cast<Byte>(((oldReg << 1) & 15) | InputBit(in.Reg, oldReg, oldRQ));
    if (RegCount == 2)
        state.RQ = static_cast<Byte>(((oldRQ << 1) & 15) | InputBit(in.RQ, oldReg, oldRQ));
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
    Byte ronB = dest.StoreRON ? F : 0;
    if (dest.StoreRQ)
        state.RQ = F;
    if (dest.Shift == Right)
        ShiftRight(state, ronB, dest.RegCount);
    else if (dest.Shift == Left)
        ShiftLeft(state, ronB, dest.RegCount);
    return {ronB, state.RQ};
}

TStored StoreLookup(const TMachineState& state, Byte F)
{
    const TMicroWord& word = state.ProgMem[state.PC & 15];
    return StoreTable[StoreIndex(word.M1, word.M0, F, state.RQ)];
}

void StoreResult(TMachineState& state, Byte F)
{
    const TMicroWord& word = state.ProgMem[state.PC & 15];
    const TDestination& dest = Destinations[word.M1 & 7];
    const TStored stored = StoreLookup(state, F);
    if (dest.StoreRON)
        state.RON[word.B & 15] = stored.RonB;
    if (dest.StoreRQ || dest.RegCount == 2)
        state.RQ = stored.RQ;
    // Code 2 reads RON[A] after RON[B] was written, so with A = B it shows F (the trainer's own).
    state.VS1Out = dest.OutputA ? state.RON[word.A & 15] & 15 : F & 15;
}
