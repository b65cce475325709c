#pragma once
// Assembling a listing (Listing.h) into program memory. A line holds a word: its number 0..15,
// then its eight fields in the order of the word's bytes, each written as the listing writes
// it; ";" starts a comment; blank lines and comment lines are allowed. Words not given keep
// the default word of a cleared machine.

#include <stdexcept>
#include <string>
#include <string_view>

#include "Unit11.h"

// A listing that cannot be assembled: where, and what was expected there. what() is
// "line L, column C: message"; columns count characters from 1.
class EListingError : public std::runtime_error {
public:
    EListingError(int line, int column, const std::string& message);
    int Line;
    int Column;
};

// A cleared machine whose program memory holds the words of the listing `text` (UTF-8).
TMachineState AssembleListing(std::string_view text);
