#include "Utf8.h"

#include "Cp1251.h"

std::string Utf8FromCp1251(std::string_view bytes)
{
    // Every character of the code page lies in the Basic Multilingual Plane outside the
    // surrogates, so one to three UTF-8 bytes hold it.
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char16_t c : DecodeCp1251(bytes)) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | c >> 6));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | c >> 12));
            out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
