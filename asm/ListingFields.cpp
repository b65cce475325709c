#include "ListingFields.h"

#include <cstddef>

// ALU functions by I3-5, as the decode line writes them: the grid's texts without blanks.
const std::array<std::string_view, 8> FunctionNames = {
    "R+S+CO", "S-R-1+CO", "R-S-1+CO", "RvS", "R*S", "/R*S", "R(+)S", "/R/(+)/S",
};

// Operand pairs R,S by I0-2, as the grid names them, its Cyrillic "РОН(А)" in Latin letters.
const std::array<std::string_view, 8> OperandNames = {
    "POH(A),PQ", "POH(A),POH(B)", "0,PQ", "0,POH(B)", "0,POH(A)", "D,POH(A)", "D,PQ", "D,0",
};

// Destinations by I6-8, as the grid names them. The grid says "no load" for code 1 and gives
// codes 2 and 3 one text; the names here say what reaches the output Y as well.
const std::array<std::string_view, 8> DestinationNames = {
    "F-->PQ",
    "F-->Y",
    "F-->POH(B),POH(A)-->Y",
    "F-->POH(B)",
    "F/2-->POH(B),Q/2-->PQ",
    "F/2-->POH(B)",
    "2F-->POH(B),2Q-->PQ",
    "2F-->POH(B)",
};

// Sequencer codes by CA, as the grid names them.
const std::array<std::string_view, 16> SequencerNames = {
    "Jnz",  "Jmp",  "Jnxt", "Jadr",  "Clnz", "Call", "Ret",  "Jsp",
    "Jsnz", "Push", "Pop",  "Jsnc4", "Jz",   "Jf3",  "Jovr", "Jc4",
};

namespace {

constexpr TNumberField D{"D"};
constexpr TNumberField B{"B"};
constexpr TNumberField A{"A"};
constexpr TNumberField AR{"AR"};

const TCodedField Function{"ALU function", "CO", "C0", FunctionNames};
const TCodedField Operands{"operand pair", "M0", "M0", OperandNames};
const TCodedField Destination{"destination", "M1", "M1", DestinationNames};
const TCodedField Sequencer{"sequencer code", "CA", "", SequencerNames};

const TListingField Fields[] = {
    {offsetof(TMicroWord, D), &D, nullptr},          {offsetof(TMicroWord, B), &B, nullptr},
    {offsetof(TMicroWord, A), &A, nullptr},          {offsetof(TMicroWord, CO), nullptr, &Function},
    {offsetof(TMicroWord, M0), nullptr, &Operands},  {offsetof(TMicroWord, M1), nullptr, &Destination},
    {offsetof(TMicroWord, CA), nullptr, &Sequencer}, {offsetof(TMicroWord, AR), &AR, nullptr},
};
static_assert(std::size(Fields) == sizeof(TMicroWord));

}  // namespace

std::span<const TListingField> ListingFields() { return Fields; }
