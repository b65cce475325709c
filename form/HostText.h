#pragma once
// Texts between the form (UTF-16) and the host (UTF-8 file names and environment). A host name
// need not be UTF-8: each byte that is not part of a well-formed UTF-8 character becomes the
// lone surrogate U+DC00 plus the byte (U+DC80..U+DCFF), which Utf8 turns back into that byte,
// so that every name the host has goes through the form and back unchanged. Any other lone
// surrogate becomes U+FFFD.

#include <string>
#include <string_view>

std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view text);
