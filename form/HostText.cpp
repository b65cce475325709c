#include "HostText.h"

#include "TextCodec.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t ByteEscape = 0xDC00;  // plus a byte 0x80..0xFF that is not UTF-8

constexpr bool IsEscapedByte(char32_t c) { return c >= ByteEscape + 0x80 && c <= ByteEscape + 0xFF; }

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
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
    while (!text.empty()) {
        // A byte that does not start a well-formed character is one character alone, its escape.
        const TUtf8Char c = DecodeUtf8Char(text);
        const bool malformed = c.Length == 0;
        AppendUtf16(out, malformed ? ByteEscape + static_cast<unsigned char>(text[0]) : c.Code);
        text.remove_prefix(malformed ? 1 : c.Length);
    }
    return out;
}
