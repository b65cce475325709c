#pragma once
// The ALU and the destination each look their results up in a table that holds the outcome of
// their rules for every value of the inputs the rules read. Each table is filled and read through
// one index function over those inputs; the rules are here too, so that a test can hold every
// table to its rule on arbitrary records: a rule that came to read a bit outside its table's index
// (a new shifter mode, another ALU input) would then disagree with the table.

#include <cstddef>

#include "Unit11.h"

// F and Flags bits 0-5.
struct TAluResult {
    Byte F;
    Byte Flags;
};

// The ALU's rule for the current word on R and S: its function code and carry-in (CO bits 0-3)
// and the low four bits of the operands.
TAluResult AluRule(TMachineState state, Byte R, Byte S);
// The table's entry for the same inputs.
TAluResult AluLookup(const TMachineState& state, Byte R, Byte S);

// RON[B] and RQ after the destination.
struct TStored {
    Byte RonB;
    Byte RQ;
};

// The destination's rule for the current word on F: its code and shift bit (M1 bits 0-3), the
// shift bit of M0 (bit 3), and the low four bits of F and RQ.
TStored StoreRule(TMachineState state, Byte F);
// The table's entry for the same inputs.
TStored StoreLookup(const TMachineState& state, Byte F);
