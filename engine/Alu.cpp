#include <array>

#include "CodeMeanings.h"
#include "RuleTables.h"
#include "Unit11.h"

namespace {

const TMicroWord& CurrentWord(const TMachineState& state) { return state.ProgMem[state.PC & 15]; }

Byte FunctionCode(const TMicroWord& word) { return word.CO & 7; }

Byte CarryIn(const TMicroWord& word) { return (word.CO >> 3) & 1; }

void WriteFlag(TMachineState& state, Byte mask, bool value)
{
    if (value)
        SetFlag(state, mask);
    else
        ClearFlag(state, mask);
}

}  // namespace

TOperands SelectOperands(const TMachineState& state)
{
    const TMicroWord& word = CurrentWord(state);
    const TOperandSource& source = OperandSources[word.M0 & 7];
    return {OperandValue(state, word, source.R), OperandValue(state, word, source.S)};
}

Byte Negate4(Byte x)
{
    if (x & 8)
        return static_cast<Byte>((x ^ 15) + 1);
    return static_cast<Byte>(0 - x);
}

TCarryTerms CarryTerms(Byte J, Byte K)
{
    TCarryTerms terms{};
    terms.AllPropagate = true;
    terms.AnyGenerate = false;
    for (int i = 0; i < 4; ++i) {
        const bool j = (J >> i) & 1;
        const bool k = (K >> i) & 1;
        terms.P[i] = j || k;
        terms.G[i] = j && k;
        terms.AllPropagate = terms.AllPropagate && terms.P[i];
        terms.AnyGenerate = terms.AnyGenerate || terms.G[i];
    }
    return terms;
}

namespace {

// The rules of the function: the raw result and low sum of the current word's code and
// carry-in, the flags through SetAluFlags, and F.
Byte ComputeFunction(TMachineState& state, Byte R, Byte S)
{
    const TMicroWord& word = CurrentWord(state);
    const Byte c0 = CarryIn(word);
    const Byte nr = Negate4(R);
    const Byte ns = Negate4(S);
    Byte raw = 0;
    Byte lowSum = 0;
    switch (AluFunctions[FunctionCode(word)].Operation) {
    case TAluOperation::Add:
        raw = R + S + c0;
        lowSum = (R & 7) + (S & 7) + c0;
        break;
    case TAluOperation::SMinusR:
        raw = S + (nr & 15) + ((c0 + 15) & 15);
        lowSum = (S & 7) + (nr & 7) + ((c0 + 7) & 7);
        break;
    case TAluOperation::RMinusS:
        raw = R + (ns & 15) + ((c0 + 15) & 15);
        lowSum = (R & 7) + (ns & 7) + ((c0 + 7) & 7);
        break;
    case TAluOperation::Or:
        raw = R | S;
        break;
    case TAluOperation::And:
        raw = R & S;
        break;
    case TAluOperation::NotRAndS:
        raw = (R ^ 15) & S;
        break;
    case TAluOperation::Xor:
        raw = R ^ S;
        break;
    case TAluOperation::Xnor:
        raw = static_cast<Byte>(~(R ^ S));
        break;
    }
    SetAluFlags(state, R, S, raw, lowSum);
    return raw & 15;
}

// The table's index: CO bits 0-3, then R and S.
constexpr std::size_t AluTableSize = 16 * 16 * 16;
constexpr std::size_t AluIndex(Byte CO, Byte R, Byte S)
{
    return static_cast<std::size_t>((CO & 15) << 8 | (R & 15) << 4 | (S & 15));
}
static_assert(AluIndex(0, 0, 0) == 0 && AluIndex(15, 15, 15) == AluTableSize - 1);

using TAluTable = std::array<TAluResult, AluTableSize>;

// Worked out once by the rules above; a step only looks up.
const TAluTable AluTable = [] {
    TAluTable table{};
    TMachineState scratch{};
    for (Byte CO = 0; CO < 16; ++CO) {
        scratch.ProgMem[0].CO = CO;
        for (Byte R = 0; R < 16; ++R)
            for (Byte S = 0; S < 16; ++S)
                table[AluIndex(CO, R, S)] = AluRule(scratch, R, S);
    }
    return table;
}();

}  // namespace

TAluResult AluRule(TMachineState state, Byte R, Byte S)
{
    const Byte F = ComputeFunction(state, R & 15, S & 15);
    return {F, static_cast<Byte>(state.Flags & AluFlags)};
}

TAluResult AluLookup(const TMachineState& state, Byte R, Byte S)
{
    return AluTable[AluIndex(CurrentWord(state).CO, R, S)];
}

Byte AluExecute(TMachineState& state, Byte R, Byte S)
{
    const TAluResult& result = AluLookup(state, R, S);
    state.Flags = static_cast<Byte>((state.Flags & ~AluFlags) | result.Flags);
    return result.F;
}

// The flag equations are the carry-lookahead logic of the trainer's 4-bit ALU slice, function by
// function: P and G its active-low group propagate and generate outputs over the pair (J, K).
void SetAluFlags(TMachineState& state, Byte R, Byte S, Byte RawResult, Byte LowSum)
{
    WriteFlag(state, FlagF3, RawResult & 8);
    WriteFlag(state, FlagZ, (RawResult & 15) == 0);

    const TMicroWord& word = CurrentWord(state);
    const TAluFunction& function = AluFunctions[FunctionCode(word)];
    const bool c0 = CarryIn(word);
    const TCarryTerms t = CarryTerms(function.NotR ? R ^ 15 : R, function.NotS ? S ^ 15 : S);
    const bool* p = t.P;
    const bool* g = t.G;

    bool flagP = false;
    bool flagG = false;
    bool c4 = false;
    bool ovr = false;
    switch (function.Lookahead) {
    case TLookahead::Sum:
        flagP = !t.AllPropagate;
        flagG = !(g[3] || (p[3] && g[2]) || (p[3] && p[2] && g[1]) || (p[3] && p[2] && p[1] && g[0]));
        // For codes 1 and 2, C4 is bit 4 of this raw sum, not the subtractor's carry, and OVR departs
        // from a subtractor's when the subtracted operand is 8 (the trainer's own).
        c4 = RawResult & 16;
        ovr = c4 != bool(LowSum & 8);
        break;
    case TLookahead::Or:
        flagP = false;
        flagG = t.AllPropagate;
        c4 = !t.AllPropagate || c0;
        ovr = c4;
        break;
    case TLookahead::And:
        flagP = false;
        flagG = !t.AnyGenerate;
        c4 = t.AnyGenerate || c0;
        ovr = c4;
        break;
    case TLookahead::Xor: {
        flagP = t.AnyGenerate;
        flagG = g[3] || (p[3] && g[2]) || (p[3] && p[2] && g[1]) || (p[3] && p[2] && p[1] && p[0]);
        c4 = !(g[3] || (p[3] && g[2]) || (p[3] && p[2] && g[1]) || (p[3] && p[2] && p[1] && p[0] && (g[0] || !c0)));
        // U's second term is NOT g2 alone, and V's fourth product takes p0, not NOT p0: the
        // trainer's own equations, kept as they are.
        const bool u = !p[2] || !g[2] || !p[1] || (!g[2] && !g[1] && !p[0]) || (!g[2] && !g[1] && !g[0] && c0);
        const bool v = !p[3] || (!g[3] && !p[2]) || (!g[3] && !g[2] && !p[1]) || (!g[3] && !g[2] && !g[1] && p[0])
                       || (!g[3] && !g[2] && !g[1] && !g[0] && c0);
        ovr = u != v;
        break;
    }
    }
    WriteFlag(state, FlagP, flagP);
    WriteFlag(state, FlagG, flagG);
    WriteFlag(state, FlagC4, c4);
    WriteFlag(state, FlagOVR, ovr);
}
