#pragma once
// The listing of a microprogram: a heading comment, then one line per word, its number first,
// each field by the meaning of its code or as a number, and the word's decode line as a
// comment. A byte above 15, which the panel cannot show, is written whole: a number marked
// with "!" (D=200!), a coded field by its byte's name (CO=200). Assembling the listing
// (ListingParser.h) gives back the same 128 bytes, whatever they are.

#include <string>

#include "Unit11.h"

// The listing of the program memory of state, in UTF-8.
std::string WriteListing(const TMachineState& state);
