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

std::size_t Utf8CharLength(std::string_view bytes)
{
    struct TLead {
        unsigned char First, Last;  // the lead bytes of the row
        std::size_t Length;
        unsigned char SecondFirst, SecondLast;  // the range of the byte after the lead
    };
    static constexpr TLead Leads[] = {
        {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
        {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
        {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (byte(0) < 0x80)
        return 1;
    for (const auto& lead : Leads) {
        if (byte(0) < lead.First || byte(0) > lead.Last)
            continue;
        if (bytes.size() < lead.Length || byte(1) < lead.SecondFirst || byte(1) > lead.SecondLast)
            return 0;
        for (std::size_t i = 2; i < lead.Length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF)
                return 0;
        return lead.Length;
    }
    return 0;
}

namespace {

// The character of a valid UTF-8 sequence of that length.
char32_t CodeOf(std::string_view bytes, std::size_t length)
{
    static constexpr unsigned char LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};  // by length
    char32_t c = static_cast<unsigned char>(bytes[0]) & LeadBits[length];
    for (std::size_t i = 1; i < length; ++i)
        c = c << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return c;
}

// Characters shown as their code: the C1 controls, which terminals read as commands, the line
// and paragraph separators, and every format character (Unicode category Cf), which reorder
// text (bidirectional marks, embeddings, overrides and isolates) or hide it (zero-width
// characters, invisible operators, tags).
constexpr struct {
    char32_t First, Last;
} Hidden[] = {
    {0x80, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},
    {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool IsHidden(char32_t c)
{
    for (const auto& range : Hidden)
        if (c >= range.First && c <= range.Last)
            return true;
    return false;
}

constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;
constexpr char Digits[] = "0123456789abcdef";

void AppendCode(std::string& out, char32_t c)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), Digits[c & 15]);
        c >>= 4;
    } while (c != 0);
    out += "\\u{" + digits + '}';
}

}  // namespace

std::string PrintableText(std::string_view bytes)
{
    std::string out;
    while (!bytes.empty()) {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = Utf8CharLength(bytes);
        if (length == 0 || first < FirstPrintable || first == Delete || first == '\\') {
            out += "\\x";
            out.push_back(Digits[first >> 4]);
            out.push_back(Digits[first & 15]);
            bytes.remove_prefix(1);
        } else {
            if (IsHidden(CodeOf(bytes, length)))
                AppendCode(out, CodeOf(bytes, length));
            else
                out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return out;
}
