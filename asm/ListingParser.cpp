#include "ListingParser.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ListingFields.h"
#include "TextCodec.h"

namespace {

constexpr int WordCount = 16;
constexpr int ByteMax = 255;
constexpr char CommentStart = ';';
// Marks a number field's value above what the panel shows: the whole byte, given on purpose.
constexpr char WholeByteMark = '!';
// The mark some editors put at the start of a UTF-8 file, and those of UTF-16 text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};
// The most characters of a token an error quotes.
constexpr std::size_t QuotedCharacters = 40;

struct TToken {
    std::string_view Text;
    std::size_t Column;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The number of characters in text: a byte that is not part of a UTF-8 character counts as one.
std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    while (!text.empty()) {
        const std::size_t length = DecodeUtf8Char(text).Length;
        text.remove_prefix(std::max<std::size_t>(length, 1));
        ++columns;
    }
    return columns;
}

// The words of a line before its comment, each with the column of its first character.
std::vector<TToken> Tokens(std::string_view line)
{
    line = line.substr(0, line.find(CommentStart));
    std::vector<TToken> tokens;
    std::size_t column = 1;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++column;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        const std::string_view text = line.substr(start, i - start);
        tokens.push_back({text, column});
        column += Columns(text);
    }
    return tokens;
}

// A token as an error quotes it: escaped for a terminal, cut after a few words' length, with
// a word on what its letters say of the listing.
std::string Quoted(std::string_view text)
{
    std::string_view shown = text;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == QuotedCharacters) {
            shown = text.substr(0, i);
            break;
        }
        i += std::max<std::size_t>(DecodeUtf8Char(text.substr(i)).Length, 1);
    }
    std::string quoted = "\"" + PrintableText(shown) + "\"";
    if (shown.size() < text.size())
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    if (FirstNonUtf8(text) < text.size())
        return quoted + " (the listing is not UTF-8 text, perhaps Windows-1251; save it as UTF-8)";
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return quoted + " (the names are written in Latin letters)";
    return quoted;
}

// A decimal number 0..max, digits only.
std::optional<int> Number(std::string_view text, int max)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

// The value of NAME=number, or nothing when the token is not that.
std::optional<int> Assignment(std::string_view text, std::string_view name, int max)
{
    if (text.size() <= name.size() || text.substr(0, name.size()) != name || text[name.size()] != '=')
        return std::nullopt;
    return Number(text.substr(name.size() + 1), max);
}

// The value part of NAME=value, or nothing when the token does not start with NAME=.
std::optional<std::string_view> ValueOf(std::string_view text, std::string_view name)
{
    if (text.size() <= name.size() || text.substr(0, name.size()) != name || text[name.size()] != '=')
        return std::nullopt;
    return text.substr(name.size() + 1);
}

// The value of digits read as binary, the way the panel shows a field (0011), where they can
// be meant so: two to eight digits 0 and 1.
std::optional<int> BinaryValue(std::string_view digits)
{
    constexpr std::size_t MostBinaryDigits = 8;
    if (digits.size() < 2 || digits.size() > MostBinaryDigits
        || digits.find_first_not_of("01") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    for (const char c : digits)
        value = value * 2 + (c - '0');
    return value;
}

// The name of a field as it is misread when the digit 0 is typed as the letter O.
bool IsLetterOFor(std::string_view typed, std::string_view name)
{
    if (typed.size() != name.size() || typed == name)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool same = typed[i] == name[i] || (name[i] == '0' && (typed[i] == 'O' || typed[i] == 'o'));
        if (!same)
            return false;
    }
    return true;
}

std::string OneOf(const TCodedField& field)
{
    // Blanks part the names, which hold commas but never a blank.
    std::string list = "one of";
    for (const std::string_view name : field.Names)
        list += " " + std::string(name);
    return list + ", or " + std::string(field.ByteName) + "=0.." + std::to_string(ByteMax);
}

// The listing's order of the fields, told where a word seems given in the panel's order.
std::string FieldOrder()
{
    std::string order;
    for (const TListingField& field : ListingFields())
        order += " " + std::string(field.Number ? field.Number->Name : field.Coded->ByteName);
    return "; a listing gives the fields in the order of the word's bytes," + order
           + ", not in the panel's order, which starts from AR";
}

// Reads one line's tokens in order and raises at the first that is not what its place needs.
class TLineReader {
public:
    TLineReader(std::size_t line, std::string_view text) : Line(line), Items(Tokens(text)), End(LineEnd(Items)) {}

    bool Empty() const { return Items.empty(); }

    std::size_t Column() const { return Next < Items.size() ? Items[Next].Column : End; }

    // The next token, or an error that names what was expected there.
    std::string_view Take(const std::string& expected)
    {
        if (Next == Items.size())
            Fail(Column(), "expected " + expected + ", found the end of the line");
        return Items[Next++].Text;
    }

    // A number field, NAME=0..15, or NAME=0..255 followed by the whole-byte mark. Digits 0 and 1
    // after a leading zero (0011) read as binary would give another value: they are refused.
    Byte TakeNumber(std::string_view name, bool first)
    {
        constexpr int NotBinary = -1;
        const std::size_t column = Column();
        const std::string_view text = Take(std::string(name) + "=0.." + std::to_string(FieldMax));
        std::optional<std::string_view> value = ValueOf(text, name);
        const bool wholeByte = value && value->ends_with(WholeByteMark);
        if (wholeByte)
            value->remove_suffix(1);
        const std::string expected = std::string(name) + "=0.." + std::to_string(wholeByte ? ByteMax : FieldMax)
                                     + (wholeByte ? std::string(1, WholeByteMark) : std::string());
        const std::optional<int> number = value ? Number(*value, wholeByte ? ByteMax : FieldMax) : std::nullopt;
        const int binary = value ? BinaryValue(*value).value_or(NotBinary) : NotBinary;
        const bool leadingZero = value && value->size() > 1 && value->front() == '0';
        if (number && !(leadingZero && binary != NotBinary && binary != *number))
            return static_cast<Byte>(*number);

        std::string message = "expected " + expected + ", found " + Quoted(text);
        if (!value) {
            if (first && text.starts_with(std::string(ListingFields().back().Number->Name) + "="))
                message += FieldOrder();
            Fail(column, message);
        }
        if (binary != NotBinary && (leadingZero || !number))
            message += "; numbers are decimal: the binary " + std::string(*value) + " is " + std::string(name) + "="
                       + std::to_string(binary);
        if (!wholeByte && Number(*value, ByteMax) && !number)
            message += "; the panel shows 0.." + std::to_string(FieldMax) + ", " + std::string(name) + "="
                       + std::string(*value) + WholeByteMark + " stores the whole byte";
        Fail(column, message);
    }

    // A bit, NAME=0 or NAME=1.
    int TakeBit(std::string_view name)
    {
        const std::size_t column = Column();
        const std::string expected = std::string(name) + "=0..1";
        const std::string_view text = Take(expected);
        if (const std::optional<int> value = Assignment(text, name, 1))
            return *value;
        std::string message = "expected " + expected + ", found " + Quoted(text);
        if (IsLetterOFor(text.substr(0, text.find('=')), name))
            message += "; " + std::string(name) + " is written with the digit 0, not the letter O";
        Fail(column, message);
    }

    Byte TakeCoded(const TCodedField& field)
    {
        const std::size_t column = Column();
        const std::string_view text = Take("the " + std::string(field.Meaning) + ", " + OneOf(field));
        if (const std::optional<int> whole = Assignment(text, field.ByteName, ByteMax))
            return static_cast<Byte>(*whole);
        Byte code = 0;
        while (code < field.Names.size() && field.Names[code] != text)
            ++code;
        if (code == field.Names.size())
            Fail(column, "unknown " + std::string(field.Meaning) + " " + Quoted(text) + "; expected " + OneOf(field));
        if (field.BitName.empty())
            return code;
        return static_cast<Byte>(code | TakeBit(field.BitName) << BitShift);
    }

    void TakeEnd()
    {
        if (Next < Items.size())
            Fail(Column(),
                 "unexpected " + Quoted(Items[Next].Text) + " after the last field; expected the end of the line");
    }

    [[noreturn]] void Fail(std::size_t column, const std::string& message) const
    {
        throw EListingError(Line, column, message);
    }

private:
    std::size_t Line;
    std::vector<TToken> Items;
    std::size_t End;  // the column after the last character before the comment
    std::size_t Next = 0;

    static std::size_t LineEnd(const std::vector<TToken>& tokens)
    {
        return tokens.empty() ? 1 : tokens.back().Column + Columns(tokens.back().Text);
    }
};

// Refuses a text that is no UTF-8 listing at all: UTF-16 text (a mark of its own, or the zero
// bytes of its ASCII letters), and a line end of CR alone, which would make one line of it all.
void RequireText(std::string_view text)
{
    for (const std::string_view mark : Utf16Marks)
        if (text.starts_with(mark))
            throw EListingError(1, 1, "the listing is UTF-16 text; save it as UTF-8");
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool loneCr = c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        if (c == '\0' || loneCr) {
            const std::size_t column = Columns(text.substr(lineStart, i - lineStart)) + 1;
            throw EListingError(line, column,
                                c == '\0' ? "a zero byte, as UTF-16 text has; save the listing as UTF-8"
                                          : "a line end of CR alone; save the listing with LF or CR LF line ends");
        }
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
}

}  // namespace

EListingError::EListingError(std::size_t line, std::size_t column, const std::string& message)
    : std::runtime_error(message), Line(line), Column(column)
{
}

TMachineState AssembleListing(std::string_view text)
{
    RequireText(text);
    TMachineState state{};
    InitMachine(state);
    std::size_t firstLine[WordCount] = {};  // the line that gave each word, 0 while none has
    bool anyWord = false;
    std::size_t start = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (std::size_t lineNumber = 1; start <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view lineText = text.substr(start, end - start);
        if (lineText.ends_with('\r'))
            lineText.remove_suffix(1);
        TLineReader line(lineNumber, lineText);
        start = end + 1;
        if (line.Empty())
            continue;
        const std::size_t column = line.Column();
        const std::string_view numberText = line.Take("a word number");
        const std::optional<int> word = Number(numberText, WordCount - 1);
        if (!word)
            line.Fail(column, "expected a word number 0..15, found " + Quoted(numberText));
        if (firstLine[*word])
            line.Fail(column, "word " + std::to_string(*word) + " is given twice, first on line "
                                  + std::to_string(firstLine[*word]));
        firstLine[*word] = lineNumber;
        anyWord = true;
        auto* bytes = reinterpret_cast<Byte*>(&state.ProgMem[*word]);
        bool first = true;
        for (const TListingField& field : ListingFields()) {
            bytes[field.Offset]
                = field.Number ? line.TakeNumber(field.Number->Name, first) : line.TakeCoded(*field.Coded);
            first = false;
        }
        line.TakeEnd();
    }
    if (!anyWord)
        throw EListingError(1, 1, "the listing gives no word; a word's line starts with its number 0..15");
    return state;
}
