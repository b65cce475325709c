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
// The mark some editors put at the start of a UTF-8 file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct TToken {
    std::string_view Text;
    int Column;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The words of a line before its comment, each with the column of its first character.
std::vector<TToken> Tokens(std::string_view line)
{
    line = line.substr(0, line.find(CommentStart));
    std::vector<TToken> tokens;
    int column = 1;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++column;
            ++i;
            continue;
        }
        const std::size_t start = i;
        const int startColumn = column;
        while (i < line.size() && !IsBlank(line[i])) {
            if (!IsUtf8Continuation(line[i]))
                ++column;
            ++i;
        }
        tokens.push_back({line.substr(start, i - start), startColumn});
    }
    return tokens;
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

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"" + PrintableText(text) + "\"";
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return quoted + " (the names are written in Latin letters)";
    return quoted;
}

std::string OneOf(const TCodedField& field)
{
    // Blanks part the names, which hold commas but never a blank.
    std::string list = "one of";
    for (const std::string_view name : field.Names)
        list += " " + std::string(name);
    return list + ", or " + std::string(field.ByteName) + "=0.." + std::to_string(ByteMax);
}

// Reads one line's tokens in order and raises at the first that is not what its place needs.
class TLineReader {
public:
    TLineReader(int line, std::string_view text) : Line(line), Items(Tokens(text)), End(LineEnd(Items)) {}

    bool Empty() const { return Items.empty(); }

    int Column() const { return Next < Items.size() ? Items[Next].Column : End; }

    // The next token, or an error that names what was expected there.
    std::string_view Take(const std::string& expected)
    {
        if (Next == Items.size())
            Fail(Column(), "expected " + expected + ", found the end of the line");
        return Items[Next++].Text;
    }

    int TakeAssignment(std::string_view name, int max)
    {
        const int column = Column();
        const std::string expected = std::string(name) + "=0.." + std::to_string(max);
        const std::string_view text = Take(expected);
        const std::optional<int> value = Assignment(text, name, max);
        if (!value)
            Fail(column, "expected " + expected + ", found " + Quoted(text));
        return *value;
    }

    Byte TakeCoded(const TCodedField& field)
    {
        const int column = Column();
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
        return static_cast<Byte>(code | TakeAssignment(field.BitName, 1) << BitShift);
    }

    void TakeEnd()
    {
        if (Next < Items.size())
            Fail(Column(),
                 "unexpected " + Quoted(Items[Next].Text) + " after the last field; expected the end of the line");
    }

    [[noreturn]] void Fail(int column, const std::string& message) const { throw EListingError(Line, column, message); }

private:
    int Line;
    std::vector<TToken> Items;
    int End;  // the column after the last character before the comment
    std::size_t Next = 0;

    static int LineEnd(const std::vector<TToken>& tokens)
    {
        if (tokens.empty())
            return 1;
        const TToken& last = tokens.back();
        int column = last.Column;
        for (const char c : last.Text)
            if (!IsUtf8Continuation(c))
                ++column;
        return column;
    }
};

}  // namespace

EListingError::EListingError(int line, int column, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message),
      Line(line),
      Column(column)
{
}

TMachineState AssembleListing(std::string_view text)
{
    TMachineState state{};
    InitMachine(state);
    int firstLine[WordCount] = {};  // the line that gave each word, 0 while none has
    std::size_t start = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        TLineReader line(lineNumber, text.substr(start, end - start));
        start = end + 1;
        if (line.Empty())
            continue;
        const int column = line.Column();
        const std::string_view numberText = line.Take("a word number");
        const std::optional<int> word = Number(numberText, WordCount - 1);
        if (!word)
            line.Fail(column, "expected a word number 0..15, found " + Quoted(numberText));
        if (firstLine[*word])
            line.Fail(column, "word " + std::to_string(*word) + " is given twice, first on line "
                                  + std::to_string(firstLine[*word]));
        firstLine[*word] = lineNumber;
        auto* bytes = reinterpret_cast<Byte*>(&state.ProgMem[*word]);
        for (const TListingField& field : ListingFields())
            bytes[field.Offset] = field.Number ? static_cast<Byte>(line.TakeAssignment(field.Number->Name, ByteMax))
                                               : line.TakeCoded(*field.Coded);
        line.TakeEnd();
    }
    return state;
}
