#pragma once
// What one step does, told from the record before it: the sequencer's choice and stack action,
// the operands, the ALU's function, result and flags, the destination with its shift, and every
// byte of the record the step changes. Worked out from the code tables (CodeMeanings.h) and the
// ALU's and the destination's tables (RuleTables.h), the ones StepMachine reads; the record's
// changes are exactly those StepMachine makes. Plain data, no allocation.
//
// Every value below is as the step uses it: fields, registers and addresses cut to 4 bits, SP to
// 2 bits, a bit 0 or 1. A part the step does not use (a stack slot when the stack is left alone,
// the bits of a shift when nothing is shifted) is 0.

#include <array>
#include <cstddef>
#include <span>

#include "CodeMeanings.h"
#include "Unit11.h"

// One byte of the record that the step changed.
struct TByteChange {
    Byte Offset;  // within TMachineState
    Byte Before;
    Byte After;
};

// A step changes at most one stack slot, RON[B], SP, PC, RQ, Flags, VS1Out, VU1Out and StReg.
inline constexpr std::size_t MaxStepChanges = 9;

struct TSequencerStep {
    Byte Code;          // CA: the row of SequencerCodes
    Byte AR;            // the word's jump address
    Byte NextWord;      // (PC+1) mod 16
    bool ConditionBit;  // the StReg bit the code tests (false for a code without a condition)
    bool Taken;         // the condition held, so the row's Taken branch (always, without a condition)
    TBranch Branch;     // the branch followed: its stack action and address source
    Byte Slot;          // the slot pushed to (Push) or popped from (Pop, Top: then pushed back)
    Byte Pushed;        // the value written into the slot (Push: NextWord; Top: the popped value)
    Byte Popped;        // the value read from the slot (Pop, Top)
    Byte SP;            // SP after the step (the record's SP, cut, when the stack is left alone)
    Byte Next;          // the next address: VU1Out and the next PC
};

struct TOperandStep {
    Byte Code;  // I0-2: the row of OperandSources
    Byte A;     // the word's register numbers and data
    Byte B;
    Byte D;
    Byte RonA;  // the values at the selectors' inputs: RON[A], RON[B] and RQ before the step
    Byte RonB;
    Byte RQ;
    Byte R;  // the values selected
    Byte S;
};

struct TAluStep {
    Byte Code;   // I3-5: the row of AluFunctions
    Byte C0;     // the carry-in
    Byte F;      // the result
    Byte Flags;  // the six flags it set (Flags bits 0-5: Z, F3, OVR, C4, P, G)
};

struct TDestinationStep {
    Byte Code;       // I6-8: the row of Destinations
    Byte ShiftMode;  // 2 x (M1 bit 3) + (M0 bit 3): the column of the shift-input tables
    Byte RonB;       // RON[B] after the step when the code writes it (F, shifted)
    Byte RQ;         // RQ after the step when the code writes or shifts it
    Byte RonBIn;     // a shift's bits: the one that entered RON[B] and the one that left it
    Byte RonBOut;
    Byte RQIn;  // the same for RQ when it is shifted with RON[B]
    Byte RQOut;
    Byte VS1Out;  // the output: F, or RON[A] as the row says
};

struct TStepDescription {
    Byte Word;  // the word executed: PC before the step
    TSequencerStep Sequencer;
    TOperandStep Operands;
    TAluStep Alu;
    TDestinationStep Destination;
    bool LoadsStReg;  // the sequencer code loads StReg at the end of the step
    Byte StReg;       // StReg after the step
    // Every byte the step changes, by ascending offset; a byte written with the value it held is
    // not among them.
    std::array<TByteChange, MaxStepChanges> Changes;
    std::size_t ChangeCount;
};

// What StepMachine does to this record. Changes nothing.
TStepDescription DescribeStep(const TMachineState& before);

inline std::span<const TByteChange> ChangedBytes(const TStepDescription& step)
{
    return {step.Changes.data(), step.ChangeCount};
}
