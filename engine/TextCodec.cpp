#include "TextCodec.h"

namespace {

constexpr char32_t LastCharacter = 0x10FFFF;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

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

// Characters that start a formula when a spreadsheet reads a cell.
constexpr std::string_view FormulaStarts = "=+-@";
// Characters that end a CSV cell or a row unless the cell is quoted.
constexpr std::string_view CsvSpecials = ",;\"\r\n";

}  // namespace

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

TUtf8Char DecodeUtf8Char(std::string_view bytes)
{
    constexpr TUtf8Char Malformed = {0, 0};
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > bytes.size())
        return Malformed;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[k]);
        if ((next & 0xC0) != 0x80)
            return Malformed;
        c = c << 6 | (next & 0x3F);
    }
    // The smallest character each length may carry: anything below is an overlong form.
    constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > LastCharacter || IsSurrogate(c))
        return Malformed;
    return {c, length};
}

std::size_t FirstNonUtf8(std::string_view bytes)
{
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t length = DecodeUtf8Char(bytes.substr(offset)).Length;
        if (length == 0)
            break;
        offset += length;
    }
    return offset;
}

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

std::string Utf8FromCp1251(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char16_t c : DecodeCp1251(bytes))
        AppendUtf8(out, c);
    return out;
}

std::string PrintableText(std::string_view bytes)
{
    std::string out;
    while (!bytes.empty()) {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const TUtf8Char c = DecodeUtf8Char(bytes);
        if (c.Length == 0 || first < FirstPrintable || first == Delete || first == '\\') {
            out += "\\x";
            out.push_back(Digits[first >> 4]);
            out.push_back(Digits[first & 15]);
            bytes.remove_prefix(1);
            continue;
        }
        if (IsHidden(c.Code))
            AppendCode(out, c.Code);
        else
            out.append(bytes.substr(0, c.Length));
        bytes.remove_prefix(c.Length);
    }
    return out;
}

std::string CsvField(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    const bool formula = start != std::string_view::npos && FormulaStarts.find(text[start]) != std::string_view::npos;
    const std::string cell = formula ? '\'' + std::string(text) : std::string(text);
    if (cell.find_first_of(CsvSpecials) == std::string::npos)
        return cell;
    std::string field = "\"";
    for (const char c : cell) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}
