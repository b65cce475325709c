#include <array>

#include "RuleTables.h"
#include "Unit11.h"

namespace {

// Operand source I0-2: which value enters the ALU as R and as S.
enum class TOperand : Byte { Zero, D, RonA, RonB, RQ };

struct TSource {
    TOperand R;
    TOperand S;
};

using enum TOperand;

constexpr TSource Sources[8] = {
    {RonA, RQ},    // 0
    {RonA, RonB},  // 1
    {Zero, RQ},    // 2
    {Zero, RonB},  // 3
    {Zero, RonA},  // 4
    {D, RonA},     // 5
    {D, RQ},       // 6
    {D, Zero},     // 7
};

// The operand pair (J, K) that the lookahead terms of each function code are taken over:
// R and S, with the marked one complemented.
struct TFlagPair {
    bool NotR;
    bool NotS;
};

constexpr TFlagPair FlagPairs[8] = {
    {false, false},  // 0 R+S+C0
    {true, false},   // 1 S-R-1+C0
    {false, true},   // 2 R-S-1+C0
    {false, false},  // 3 R OR S
    {false, false},  // 4 R AND S
    {true, false},   // 5 NOT R AND S
    {true, false},   // 6 R XOR S
    {false, false},  // 7 NOT (R XOR S)
};

const TMicroWord& CurrentWord(const TMachineState& state) { return state.ProgMem[state.PC & 15]; }

Byte FunctionCode(const TMicroWord& word) { return word.CO & 7; }

Byte CarryIn(const TMicroWord& word) { return (word.CO >> 3) & 1; }

// Inline: every step reads both operands through it.
inline Byte Operand(const TMachineState& state, const TMicroWord& word, TOperand which)
{
    switch (which) {
    case Zero:
        return 0;
    case D:
        return word.D & 15;
    case RonA:
        return state.RON[word.A & 15] & 15;
    case RonB:
        return state.RON[word.B & 15] & 15;
    case RQ:
        return state.RQ & 15;
    }
    return 0;
}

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
    const TSource& source = Sources[word.M0 & 7];
    return {Operand(state, word, source.R), Operand(state, word, source.S)};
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
    switch (FunctionCode(word)) {
    case 0:
        raw = R + S + c0;
        lowSum = (R & 7) + (S & 7) + c0;
        break;
    case 1:
        raw = S + (nr & 15) + ((c0 + 15) & 15);
        lowSum = (S & 7) + (nr & 7) + ((c0 + 7) & 7);
        break;
    case 2:
        raw = R + (ns & 15) + ((c0 + 15) & 15);
        lowSum = (R & 7) + (ns & 7) + ((c0 + 7) & 7);
        break;
    case 3:
        raw = R | S;
        break;
    case 4:
        raw = R & S;
        break;
    case 5:
        raw = (R ^ 15) & S;
        break;
    case 6:
        raw = R ^ S;
        break;
    case 7:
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
    const Byte code = FunctionCode(word);
    const bool c0 = CarryIn(word);
    const TFlagPair& pair = FlagPairs[code];
    const TCarryTerms t = CarryTerms(pair.NotR ? R ^ 15 : R, pair.NotS ? S ^ 15 : S);
    const bool* p = t.P;
    const bool* g = t.G;

    bool flagP = false;
    bool flagG = false;
    bool c4 = false;
    bool ovr = false;
    switch (code) {
    case 0:
    case 1:
    case 2:
        flagP = !t.AllPropagate;
        flagG = !(g[3] || (p[3] && g[2]) || (p[3] && p[2] && g[1]) || (p[3] && p[2] && p[1] && g[0]));
        // For codes 1 and 2, C4 is bit 4 of this raw sum, not the subtractor's carry, and OVR departs
        // from a subtractor's when the subtracted operand is 8 (the trainer's own).
        c4 = RawResult & 16;
        ovr = c4 != bool(LowSum & 8);
        break;
    case 3:
        flagP = false;
        flagG = t.AllPropagate;
        c4 = !t.AllPropagate || c0;
        ovr = c4;
        break;
    case 4:
    case 5:
        flagP = false;
        flagG = !t.AnyGenerate;
        c4 = t.AnyGenerate || c0;
        ovr = c4;
        break;
    case 6:
    case 7: {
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
