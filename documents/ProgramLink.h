#pragma once
// A program as the text of a link: "rom=" and the 128 bytes of program memory in base64url
// (the URL-safe alphabet, A-Z a-z 0-9 - _, without padding). The page's address carries it after
// its "#", and opening it is opening a file of those bytes: a link that holds fewer than 128
// bytes fails as a short file does, bytes after the first 128 are never used. Failures raise
// EInOutError.

#include <string>
#include <string_view>

#include "Unit11.h"

inline constexpr std::string_view ProgramLinkPrefix = "rom=";

// Whether the text is a program's link at all (it starts with "rom="), good or bad.
bool IsProgramLink(std::string_view text);

// The link of the program memory of state.
std::string ProgramLink(const TMachineState& state);

// Clears the machine and fills program memory from the link, as LoadProgramFile does from a
// file. The link is decoded whole first: a failure leaves the machine exactly as it was. A text
// after "rom=" with a character outside the alphabet (one or two "=" of padding at its end
// aside) is "Invalid filename"; one of fewer than 128 bytes "Read beyond end of file".
void LoadProgramLink(TMachineState& state, std::string_view link);
