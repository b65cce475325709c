#include "Cp1251.h"

std::string EncodeCp1251(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool pair
            = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair)
            ++i;
        bytes.push_back(EncodeCp1251Char(c));
    }
    return bytes;
}

std::u16string DecodeCp1251(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        text.push_back(byte < 0x80 ? char16_t(byte) : Cp1251HighHalf[byte - 0x80]);
    }
    return text;
}
