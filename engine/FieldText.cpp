#include "FieldText.h"

std::string FieldText(Byte value)
{
    std::string text = "0000";
    for (int bit = 0; bit < 4; ++bit)
        if ((value >> bit) & 1)
            text[3 - bit] = '1';
    return text;
}

std::optional<Byte> BinaryDigitsValue(std::string_view digits)
{
    if (digits.empty() || digits.size() > FieldDigits || digits.find_first_not_of("01") != std::string_view::npos)
        return std::nullopt;
    Byte value = 0;
    for (const char digit : digits)
        value = static_cast<Byte>(value << 1 | (digit - '0'));
    return value;
}
