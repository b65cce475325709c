#pragma once
// Assembling a listing (Listing.h) into program memory. A line holds a word: its number 0..15,
// then its eight fields in the order of the word's bytes, each written as the listing writes
// it; ";" starts a comment; blank lines and comment lines are allowed, and lines end in LF or
// CR LF. A listing gives at least one word; words not given keep the default word of a
// cleared machine.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Unit11.h"

// A listing that cannot be assembled: where, and what was expected there (what()). Lines and
// columns count from 1, columns in characters.
class EListingError : public std::runtime_error {
public:
    EListingError(std::size_t line, std::size_t column, const std::string& message);
    std::size_t Line;
    std::size_t Column;
};

// A cleared machine whose program memory holds the words of the listing `text` (UTF-8).
TMachineState AssembleListing(std::string_view text);
