#include "JsonText.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdio>

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string JsonNumber(double value)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : "0";
}

std::string HtmlText(std::string_view text)
{
    constexpr struct {
        char Character;
        const char* Reference;
    } References[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
    std::string html;
    for (const char c : text) {
        const auto* reference = std::find_if(std::begin(References), std::end(References),
                                             [c](const auto& r) { return r.Character == c; });
        if (reference != std::end(References))
            html += reference->Reference;
        else
            html += c;
    }
    return html;
}
