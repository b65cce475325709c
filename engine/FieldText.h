#pragma once
// The binary field text of a machine byte: four characters "0"/"1", bit 3 first. Bits 4 to 7
// are not shown. The window's fields and the trace runner both print bytes this way.

#include <optional>
#include <string>
#include <string_view>

#include "Unit11.h"

inline constexpr std::size_t FieldDigits = 4;

std::string FieldText(Byte value);

// The value of one to four binary digits, most significant first, as tools take a register's
// value from their user; nothing for any other text.
std::optional<Byte> BinaryDigitsValue(std::string_view digits);
