#pragma once
// The machine engine: the state record of the emulated 4-bit bit-slice processor and the
// operations that clear it, reset it, execute one microinstruction and decode a word to text.
// Plain procedures over a record passed by reference; no allocation, no errors. Every value a
// step uses is reduced to its field's width where it is read, so no record, whatever bytes it
// holds, makes a step read or write outside it.

#include <cstddef>
#include <cstdint>

#include "ShortString.h"

using Byte = std::uint8_t;

// One microinstruction, one field a byte, in stored (and file) order.
struct TMicroWord {
    Byte D;   // data input, an operand for some sources
    Byte B;   // register address B
    Byte A;   // register address A
    Byte CO;  // bits 0-2: ALU function I3-5; bit 3: carry-in C0
    Byte M0;  // bits 0-2: operand source I0-2; bit 3: shift bit M0
    Byte M1;  // bits 0-2: destination I6-8; bit 3: shift bit M1
    Byte CA;  // sequencer code
    Byte AR;  // jump address
};

struct TMachineState {
    TMicroWord ProgMem[16];
    Byte Stack[4];
    Byte RON[16];
    Byte SP;
    Byte PC;
    Byte RQ;
    Byte Flags;
    Byte VS1Out;
    Byte VU1Out;
    Byte StReg;
};

static_assert(sizeof(TMicroWord) == 8);
static_assert(offsetof(TMicroWord, D) == 0 && offsetof(TMicroWord, B) == 1 && offsetof(TMicroWord, A) == 2
              && offsetof(TMicroWord, CO) == 3 && offsetof(TMicroWord, M0) == 4 && offsetof(TMicroWord, M1) == 5
              && offsetof(TMicroWord, CA) == 6 && offsetof(TMicroWord, AR) == 7);
static_assert(sizeof(TMachineState) == 155);
static_assert(offsetof(TMachineState, ProgMem) == 0 && offsetof(TMachineState, Stack) == 128
              && offsetof(TMachineState, RON) == 132 && offsetof(TMachineState, SP) == 148
              && offsetof(TMachineState, PC) == 149 && offsetof(TMachineState, RQ) == 150
              && offsetof(TMachineState, Flags) == 151 && offsetof(TMachineState, VS1Out) == 152
              && offsetof(TMachineState, VU1Out) == 153 && offsetof(TMachineState, StReg) == 154);

// Bits of Flags (and, bits 0-3, of StReg).
inline constexpr Byte FlagZ = 0x01;
inline constexpr Byte FlagF3 = 0x02;
inline constexpr Byte FlagOVR = 0x04;
inline constexpr Byte FlagC4 = 0x08;
inline constexpr Byte FlagP = 0x10;
inline constexpr Byte FlagG = 0x20;
// The six flags every step writes; bits 6 and 7 keep their value.
inline constexpr Byte AluFlags = FlagZ | FlagF3 | FlagOVR | FlagC4 | FlagP | FlagG;

// Machine state and step cycle.
void InitMachine(TMachineState& state);
void ResetRegisters(TMachineState& state);
void SetFlag(TMachineState& state, Byte mask);
void ClearFlag(TMachineState& state, Byte mask);
void StepMachine(TMachineState& state);

// Sequencer and stack.
bool NextAddress(TMachineState& state);
void PushStack(TMachineState& state, Byte value);
Byte PopStack(TMachineState& state);

// Operands, ALU and flags.
struct TOperands {
    Byte R;
    Byte S;
};

struct TCarryTerms {
    bool P[4];  // p_i = j_i OR k_i
    bool G[4];  // g_i = j_i AND k_i
    bool AllPropagate;
    bool AnyGenerate;
};

TOperands SelectOperands(const TMachineState& state);
Byte AluExecute(TMachineState& state, Byte R, Byte S);
void SetAluFlags(TMachineState& state, Byte R, Byte S, Byte RawResult, Byte LowSum);
TCarryTerms CarryTerms(Byte J, Byte K);
Byte Negate4(Byte x);

// Destination and shifter.
void StoreResult(TMachineState& state, Byte F);
Byte ShiftMode(const TMachineState& state, Byte address);
void ShiftRight(TMachineState& state, Byte& reg, int RegCount);
void ShiftLeft(TMachineState& state, Byte& reg, int RegCount);

// Decode text: the one-line reading of word i (0..15) of program memory.
using TDecodeLine = TShortString<59>;
TDecodeLine DecodeCommand(const TMachineState& state, int i);
