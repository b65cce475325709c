#pragma once
// The fields of a listing line, in the order of the word's bytes, and the names the listing
// gives their codes. Both directions read these tables: the listing writer prints the names,
// the parser looks them up. The names follow the bench's reference grids in Latin letters and
// come from the engine's code tables (CodeMeanings.h): the function names and mnemonics as they
// stand there, the operand pairs and destinations told by what their rows read and write.

#include <array>
#include <span>
#include <string_view>

#include "Unit11.h"

// A field written by the meaning of its code. Its low bits (3 for CO, M0 and M1, all 4 for CA)
// select a name; bit 3 of CO, M0 and M1 is written as BitName=0 or BitName=1. A byte above 15
// is written whole as ByteName=value, since no name holds its high bits.
struct TCodedField {
    std::string_view Meaning;  // what an error calls the field: "ALU function"
    std::string_view ByteName;
    std::string_view BitName;                 // empty where the code uses all four bits
    std::span<const std::string_view> Names;  // by code

    Byte CodeMask() const { return static_cast<Byte>(Names.size() - 1); }
};

// A field written as a number, NAME=value.
struct TNumberField {
    std::string_view Name;
};

// One byte of the word and how its listing writes it.
struct TListingField {
    std::size_t Offset;  // the byte within TMicroWord
    const TNumberField* Number;
    const TCodedField* Coded;
};

// The fields in the order of the word's bytes: D, B, A, CO, M0, M1, CA, AR.
std::span<const TListingField> ListingFields();

inline constexpr Byte FieldMax = 15;  // the largest value the panel's four digits show
inline constexpr Byte BitShift = 3;   // bit 3 of CO, M0 and M1: C0 and the two shift bits

// The names of the coded fields, by code (exposed for the tests that hold them to the grids).
extern const std::array<std::string_view, 8> FunctionNames;
extern const std::array<std::string_view, 8> OperandNames;
extern const std::array<std::string_view, 8> DestinationNames;
extern const std::array<std::string_view, 16> SequencerNames;
