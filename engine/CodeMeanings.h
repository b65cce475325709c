#pragma once
// What every code of a microinstruction word means, one table for each kind of code: operand
// sources by I0-2, ALU functions by I3-5, destinations by I6-8, the shift modes by the two shift
// bits, and sequencer codes by CA. The step does what these rows say (Alu.cpp, Destination.cpp,
// Sequencer.cpp read them), the step description tells what a step did from them, the decode
// line takes its texts from them, and the tools name the codes by them: a code means one thing
// everywhere.

#include <string_view>

#include "ShortString.h"
#include "Unit11.h"

// The decode line's pieces, Windows-1251 (written here as UTF-16). Every \u escape below is a
// Cyrillic letter (\u0420, \u041E, \u041D, \u0410, \u0412); every plain letter is Latin. The mix
// of look-alikes is the trainer's own and is kept letter for letter.
using TCodeText = TShortString<8>;
using TDestinationText = TShortString<20>;

// ---- Operand sources, by I0-2 (M0 bits 0-2)

// A value that can enter the ALU: always 4 bits, whatever the record holds.
enum class TOperand : Byte {
    Zero,
    D,     // the word's D
    RonA,  // RON[A]
    RonB,  // RON[B]
    RQ,
};

struct TOperandSource {
    TOperand R;
    TOperand S;
    TCodeText RText;  // the decode line's names of R and S
    TCodeText SText;
};

// The letter in brackets of the decode names is Cyrillic in rows 0 and 1, Latin in rows 3 to 5.
inline constexpr TOperandSource OperandSources[8] = {
    {TOperand::RonA, TOperand::RQ, TCodeText(u"\u0420\u041E\u041D(\u0410)"), TCodeText(u"\u0420Q")},
    {TOperand::RonA, TOperand::RonB, TCodeText(u"\u0420\u041E\u041D(\u0410)"),
     TCodeText(u"\u0420\u041E\u041D(\u0412)")},
    {TOperand::Zero, TOperand::RQ, TCodeText(u"0"), TCodeText(u"\u0420Q")},
    {TOperand::Zero, TOperand::RonB, TCodeText(u"0"), TCodeText(u"\u0420\u041E\u041D(B)")},
    {TOperand::Zero, TOperand::RonA, TCodeText(u"0"), TCodeText(u"\u0420\u041E\u041D(A)")},
    {TOperand::D, TOperand::RonA, TCodeText(u"D"), TCodeText(u"\u0420\u041E\u041D(A)")},
    {TOperand::D, TOperand::RQ, TCodeText(u"D"), TCodeText(u"\u0420Q")},
    {TOperand::D, TOperand::Zero, TCodeText(u"D"), TCodeText(u"0")},
};

// The operand's value for a word of the record, cut to 4 bits. Inline: every step reads both
// operands through it.
inline Byte OperandValue(const TMachineState& state, const TMicroWord& word, TOperand which)
{
    switch (which) {
    case TOperand::Zero:
        return 0;
    case TOperand::D:
        return word.D & 15;
    case TOperand::RonA:
        return state.RON[word.A & 15] & 15;
    case TOperand::RonB:
        return state.RON[word.B & 15] & 15;
    case TOperand::RQ:
        return state.RQ & 15;
    }
    return 0;
}

// ---- ALU functions, by I3-5 (CO bits 0-2); the carry-in C0 is CO bit 3

enum class TAluOperation : Byte {
    Add,       // R + S + C0
    SMinusR,   // S - R - 1 + C0
    RMinusS,   // R - S - 1 + C0
    Or,        // R OR S
    And,       // R AND S
    NotRAndS,  // (NOT R) AND S
    Xor,       // R XOR S
    Xnor,      // NOT (R XOR S)
};

// Arithmetic functions take C0 into F; logic ones only into their flags.
enum class TAluKind : Byte { Arithmetic, Logic };

// Which of the slice's lookahead equations set P, G, C4 and OVR.
enum class TLookahead : Byte { Sum, Or, And, Xor };

struct TAluFunction {
    TAluOperation Operation;
    TAluKind Kind;
    TLookahead Lookahead;
    bool NotR;  // the lookahead terms are taken over the pair (R, S), the marked one complemented
    bool NotS;
    TCodeText Text;  // the decode line's name; "CO" is Latin C and the letter O (the trainer's own)
};

inline constexpr TAluFunction AluFunctions[8] = {
    {TAluOperation::Add, TAluKind::Arithmetic, TLookahead::Sum, false, false, TCodeText(u"R+S+CO")},
    {TAluOperation::SMinusR, TAluKind::Arithmetic, TLookahead::Sum, true, false, TCodeText(u"S-R-1+CO")},
    {TAluOperation::RMinusS, TAluKind::Arithmetic, TLookahead::Sum, false, true, TCodeText(u"R-S-1+CO")},
    {TAluOperation::Or, TAluKind::Logic, TLookahead::Or, false, false, TCodeText(u"RvS")},
    {TAluOperation::And, TAluKind::Logic, TLookahead::And, false, false, TCodeText(u"R*S")},
    {TAluOperation::NotRAndS, TAluKind::Logic, TLookahead::And, true, false, TCodeText(u"/R*S")},
    {TAluOperation::Xor, TAluKind::Logic, TLookahead::Xor, true, false, TCodeText(u"R(+)S")},
    {TAluOperation::Xnor, TAluKind::Logic, TLookahead::Xor, false, false, TCodeText(u"/R/(+)/S")},
};

// ---- Destinations, by I6-8 (M1 bits 0-2)

enum class TShiftDirection : Byte {
    None,
    Right,  // F/2: bit 0 leaves, bit 3 receives the shift-in bit
    Left,   // 2F: bit 3 leaves, bit 0 receives the shift-in bit
};

// What the slice output VS1Out receives.
enum class TOutput : Byte {
    F,     // the result, unshifted
    RonA,  // RON[A], read after RON[B] has been written
};

struct TDestination {
    bool WritesRonB;  // RON[B] := F, then shifted in place
    bool WritesRQ;    // RQ := F
    TShiftDirection Shift;
    bool WithRQ;  // RON[B] (upper half) shifted together with RQ (lower half); alone otherwise
    TOutput Output;
    TDestinationText Text;  // the decode line's text
};

// Code 2 puts RON[A] on the output, read after RON[B] was written, so with A = B it shows F (the
// trainer's own).
inline constexpr TDestination Destinations[8] = {
    {false, true, TShiftDirection::None, false, TOutput::F, TDestinationText(u"PQ=F")},
    {false, false, TShiftDirection::None, false, TOutput::F, TDestinationText(u"Y=F")},
    {true, false, TShiftDirection::None, false, TOutput::RonA, TDestinationText(u"\u0420\u041E\u041D(B)=F")},
    {true, false, TShiftDirection::None, false, TOutput::F, TDestinationText(u"\u0420\u041E\u041D(B)=F")},
    {true, false, TShiftDirection::Right, true, TOutput::F, TDestinationText(u"\u0420\u041E\u041D(B)=F/2,PQ=PQ/2")},
    {true, false, TShiftDirection::Right, false, TOutput::F, TDestinationText(u"\u0420\u041E\u041D(B)=F/2")},
    {true, false, TShiftDirection::Left, true, TOutput::F, TDestinationText(u"\u0420\u041E\u041D(B)=F*2,PQ=PQ*2")},
    {true, false, TShiftDirection::Left, false, TOutput::F, TDestinationText(u"\u0420\u041E\u041D(B)=F*2")},
};

// ---- Shift modes, by 2 x (M1 bit 3) + (M0 bit 3): what enters a shifted register

// The bit that enters: nothing, or one bit of RON[B] or RQ as they were before the shift (RON[B]
// then holds F).
enum class TShiftIn : Byte { Zero, RonBBit0, RonBBit3, RQBit0, RQBit3 };

struct TShiftInputs {
    TShiftIn RonB;  // enters RON[B]
    TShiftIn RQ;    // enters RQ, when shifted with it
};

// Indexed [with RQ][mode]. Mode 0 is logical, 1 cyclic, 2 cyclic through the pair, 3
// arithmetic. The mode's low bit is bit 3 of M0, the operand-source byte; alone, mode 2 rotates
// as mode 1 does and a left shift in mode 3 is a logical one (the trainer's own).
inline constexpr TShiftInputs RightShiftInputs[2][4] = {
    {{TShiftIn::Zero, TShiftIn::Zero},
     {TShiftIn::RonBBit0, TShiftIn::Zero},
     {TShiftIn::RonBBit0, TShiftIn::Zero},
     {TShiftIn::RonBBit3, TShiftIn::Zero}},
    {{TShiftIn::Zero, TShiftIn::Zero},
     {TShiftIn::RonBBit0, TShiftIn::RQBit0},
     {TShiftIn::RQBit0, TShiftIn::RonBBit0},
     {TShiftIn::RonBBit3, TShiftIn::RonBBit0}},
};

inline constexpr TShiftInputs LeftShiftInputs[2][4] = {
    {{TShiftIn::Zero, TShiftIn::Zero},
     {TShiftIn::RonBBit3, TShiftIn::Zero},
     {TShiftIn::RonBBit3, TShiftIn::Zero},
     {TShiftIn::Zero, TShiftIn::Zero}},
    {{TShiftIn::Zero, TShiftIn::Zero},
     {TShiftIn::RonBBit3, TShiftIn::RQBit3},
     {TShiftIn::RQBit3, TShiftIn::RonBBit3},
     {TShiftIn::RQBit3, TShiftIn::Zero}},
};

// The value (0 or 1) of the bit that enters, from RON[B] and RQ before the shift.
constexpr Byte ShiftInBit(TShiftIn which, Byte ronB, Byte rq)
{
    switch (which) {
    case TShiftIn::Zero:
        return 0;
    case TShiftIn::RonBBit0:
        return ronB & 1;
    case TShiftIn::RonBBit3:
        return (ronB >> 3) & 1;
    case TShiftIn::RQBit0:
        return rq & 1;
    case TShiftIn::RQBit3:
        return (rq >> 3) & 1;
    }
    return 0;
}

// ---- Sequencer codes, by CA

// Where the next address comes from.
enum class TAddressSource : Byte {
    NextWord,  // (PC+1) mod 16
    AR,        // the word's AR
    Zero,      // word 0
    Stack,     // the value popped
};

enum class TStackAction : Byte {
    None,
    Push,  // the next word's address (PC+1) mod 16 into Stack[SP], then SP := (SP+1) mod 4
    Pop,   // SP := (SP+3) mod 4, then Stack[SP] is read; the slot keeps its value
    Top,   // a pop, then the popped value pushed back: SP and the slots end as they were
};

struct TBranch {
    TAddressSource Address;
    TStackAction Stack;  // done before the address is taken
};

// The StReg bit a code tests and the value it wants; Flag 0 for the codes without a condition.
struct TCondition {
    Byte Flag;
    bool WhenSet;
};

struct TSequencerCode {
    std::string_view Mnemonic;  // the code's name, Latin letters and digits
    TCodeText Text;             // the decode line's mnemonic
    TCondition Condition;
    TBranch Taken;     // when the condition holds, and always for a code without one
    TBranch NotTaken;  // otherwise (the same as Taken for a code without a condition)
    bool LoadsStReg;   // StReg := Flags bits 0-3 at the end of the step
};

// The branches the codes take.
namespace Branch {
inline constexpr TBranch Next{TAddressSource::NextWord, TStackAction::None};
inline constexpr TBranch Jump{TAddressSource::AR, TStackAction::None};
inline constexpr TBranch JumpZero{TAddressSource::Zero, TStackAction::None};
inline constexpr TBranch Call{TAddressSource::AR, TStackAction::Push};
inline constexpr TBranch Return{TAddressSource::Stack, TStackAction::Pop};
inline constexpr TBranch Top{TAddressSource::Stack, TStackAction::Top};      // to the top entry, kept
inline constexpr TBranch Drop{TAddressSource::NextWord, TStackAction::Pop};  // the top entry dropped
inline constexpr TBranch PushNext{TAddressSource::NextWord, TStackAction::Push};
}  // namespace Branch

// Only the eight unconditional codes load StReg, whether or not a conditional code's condition
// holds, and Jadr goes to word 0, not to AR (the trainer's own).
inline constexpr TSequencerCode SequencerCodes[16] = {
    {"Jnz", TCodeText(u"Jnz AR"), {FlagZ, false}, Branch::Jump, Branch::Next, false},
    {"Jmp", TCodeText(u"Jmp AR"), {0, false}, Branch::Jump, Branch::Jump, true},
    {"Jnxt", TCodeText(u"Jnxt"), {0, false}, Branch::Next, Branch::Next, true},
    {"Jadr", TCodeText(u"Jadr"), {0, false}, Branch::JumpZero, Branch::JumpZero, true},
    {"Clnz", TCodeText(u"Clnz AR"), {FlagZ, false}, Branch::Call, Branch::Next, false},
    {"Call", TCodeText(u"Call AR"), {0, false}, Branch::Call, Branch::Call, true},
    {"Ret", TCodeText(u"Ret"), {0, false}, Branch::Return, Branch::Return, true},
    {"Jsp", TCodeText(u"Jsp"), {0, false}, Branch::Top, Branch::Top, true},
    {"Jsnz", TCodeText(u"Jsnz"), {FlagZ, false}, Branch::Top, Branch::Drop, false},
    {"Push", TCodeText(u"Push"), {0, false}, Branch::PushNext, Branch::PushNext, true},
    {"Pop", TCodeText(u"Pop"), {0, false}, Branch::Drop, Branch::Drop, true},
    {"Jsnc4", TCodeText(u"Jsnc4"), {FlagC4, false}, Branch::Top, Branch::Drop, false},
    {"Jz", TCodeText(u"Jz AR"), {FlagZ, true}, Branch::Jump, Branch::Next, false},
    {"Jf3", TCodeText(u"Jf3 AR"), {FlagF3, true}, Branch::Jump, Branch::Next, false},
    {"Jovr", TCodeText(u"Jovr AR"), {FlagOVR, true}, Branch::Jump, Branch::Next, false},
    {"Jc4", TCodeText(u"Jc4 AR"), {FlagC4, true}, Branch::Jump, Branch::Next, false},
};

// The conditions read StReg, never Flags; a code without a condition always holds.
constexpr bool ConditionHolds(const TCondition& condition, Byte StReg)
{
    return condition.Flag == 0 || ((StReg & condition.Flag) != 0) == condition.WhenSet;
}
