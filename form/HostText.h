#pragma once
// Texts between the form (UTF-16) and the host (UTF-8 file names and environment). A character
// that cannot be carried over, such as a lone surrogate or a malformed byte sequence, becomes
// U+FFFD.

#include <string>
#include <string_view>

std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view text);
