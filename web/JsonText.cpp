#include "JsonText.h"

#include <cstdio>

void AppendJsonString(std::string& json, std::u16string_view text)
{
    json += '"';
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            json += static_cast<char>(c);
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        json += escape;
    }
    json += '"';
}
