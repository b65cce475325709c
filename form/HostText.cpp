#include "HostText.h"

#include <utility>

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t ByteEscape = 0xDC00;  // plus a byte 0x80..0xFF that is not UTF-8

constexpr bool IsEscapedByte(char32_t c) { return c >= ByteEscape + 0x80 && c <= ByteEscape + 0xFF; }

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char Leads[4] = {0x00, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(Leads[extra] | c >> (6 * extra));
    for (int k = extra - 1; k >= 0; --k)
        out += static_cast<char>(0x80 | (c >> (6 * k) & 0x3F));
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

// The character of the UTF-8 sequence at text[i] and its length; a byte that does not start a
// well-formed sequence is one character alone, its escape.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80)
        return {lead, 1};
    const std::pair<char32_t, std::size_t> malformed = {ByteEscape + lead, 1};
    const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > text.size())
        return malformed;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return malformed;
        c = c << 6 | (next & 0x3F);
    }
    // The smallest character each length may carry: anything below is an overlong form.
    constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > 0x10FFFF || IsSurrogate(c))
        return malformed;
    return {c, length};
}

}  // namespace

std::string Utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool pair
            = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsEscapedByte(c)) {
            out += static_cast<char>(c - ByteEscape);
            continue;
        } else if (IsSurrogate(c)) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = DecodeUtf8(text, i);
        AppendUtf16(out, c);
        i += length;
    }
    return out;
}
