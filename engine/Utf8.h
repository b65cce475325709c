#pragma once
// UTF-8 for a terminal or a CSV file: the program's Windows-1251 texts, and arguments quoted
// back to the user.

#include <string>
#include <string_view>

// Decodes bytes with the engine's codec, then encodes the text as UTF-8.
std::string Utf8FromCp1251(std::string_view bytes);

// The bytes of an argument as they may be written to a terminal or a CSV file: valid UTF-8
// stays as it is; a byte that is not part of a valid UTF-8 character, a control character
// below 0x20, 0x7F and the backslash itself are written as \xNN (two lowercase hex digits);
// a character that a terminal or a spreadsheet would act on or hide instead of showing it (a
// C1 control, a line or paragraph separator, a format character such as a bidirectional
// override or isolate or a zero-width character) as \u{N}, its code in lowercase hex.
std::string PrintableText(std::string_view bytes);

// The length of the valid UTF-8 character at the start of bytes, which are not empty (a
// well-formed sequence: no overlong form, no surrogate, nothing above U+10FFFF), or 0 when
// there is none.
std::size_t Utf8CharLength(std::string_view bytes);
