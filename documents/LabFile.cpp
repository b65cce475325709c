/*
 * A lab text is parsed into a TLab. The text is split into lines, dropping a leading UTF-8
 * byte-order mark and accepting CRLF endings. TLine checks each line for UTF-8 and control
 * characters, cuts it at its comment and splits it into blank-separated words. TLabParser
 * dispatches each line on its first word through the Keywords table. A case line finishes the case
 * before it and opens a TOpenCase, which the following in-case lines fill; FinishCase checks and
 * stores it. Each error carries a line and a character column through ELabError.
 */
#include "LabFile.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

#include "FieldText.h"
#include "TextFile.h"
#include "TextCodec.h"

namespace {

// The whole line, comment included, is checked before everything from the first '#' on is dropped.
constexpr char CommentStart = '#';
// The mark some editors put at the start of a UTF-8 file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Only space and tab separate words; any other control character has already been refused by
// Check.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// A word of a line and the column of its first character.
struct TToken {
    // Text views the line, which views the parsed text, so a token is valid only while parsing
    // runs.
    std::string_view Text;
    int Column;
};

// One line of the text: its number, its bytes up to the comment, and the columns of its
// characters. Its whole text, comment included, must be UTF-8 without control characters other
// than the tab.
class TLine {
public:
    TLine(int number, std::string_view text) : Number(number), Text(text)
    {
        // Check runs on the full line before the comment is cut, so a bad byte inside a comment is
        // still reported.
        Check();
        Text = Text.substr(0, Text.find(CommentStart));
    }

    // Counted from 1.
    int Number;

    // The column of a part of the line's text.
    int ColumnOf(std::string_view part) const { return ColumnAt(static_cast<std::size_t>(part.data() - Text.data())); }

    // The column of the character that starts at byte offset.
    int ColumnAt(std::size_t offset) const
    {
        // Columns start at 1 and count characters: each byte except a UTF-8 continuation byte
        // (10xxxxxx) starts one. For "é=1", the '=' at byte offset 2 is column 2.
        int column = 1;
        for (std::size_t i = 0; i < offset; ++i)
            if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80)
                ++column;
        return column;
    }

    std::vector<TToken> Tokens() const
    {
        std::vector<TToken> tokens;
        for (std::size_t i = 0; i < Text.size();) {
            if (IsBlank(Text[i])) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < Text.size() && !IsBlank(Text[i]))
                ++i;
            // The column comes from the byte offset of the word's first byte.
            tokens.push_back({Text.substr(start, i - start), ColumnAt(start)});
        }
        return tokens;
    }

    // The text after the first word, without the blanks around it, and its column.
    TToken Rest(const TToken& first) const
    {
        // `first` must view this line's own Text, because the offset is taken from the pointer
        // difference.
        std::size_t start = static_cast<std::size_t>(first.Text.data() - Text.data()) + first.Text.size();
        std::size_t end = Text.size();
        while (start < end && IsBlank(Text[start]))
            ++start;
        // Blanks on both sides are trimmed: in "title  My Lab  ", the rest is "My Lab", starting
        // at offset 7, column 8.
        while (end > start && IsBlank(Text[end - 1]))
            --end;
        return {Text.substr(start, end - start), ColumnAt(start)};
    }

    // ELabError formats its text as "line:column: message".
    [[noreturn]] void Fail(int column, const std::string& message) const { throw ELabError(Number, column, message); }

private:
    std::string_view Text;

    void Check() const
    {
        for (std::size_t i = 0; i < Text.size();) {
            const std::size_t length = DecodeUtf8Char(Text.substr(i)).Length;
            const auto byte = static_cast<unsigned char>(Text[i]);
            // A length of 0 marks bytes that do not start a character. Fail throws, so the loop
            // never advances by zero.
            if (length == 0) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", byte);
                Fail(ColumnAt(i), std::string("byte \\x") + hex + " is not UTF-8 text");
            }
            // C0 controls but the tab, DEL, and the C1 controls U+0080..U+009F (C2 80..C2 9F).
            const bool control = (byte < 0x20 && byte != '\t') || byte == 0x7F
                                 || (byte == 0xC2 && static_cast<unsigned char>(Text[i + 1]) < 0xA0);
            // A C1 control is reported by its second byte, which equals its code point: C2 85 is
            // U+0085.
            if (control) {
                // A single-byte control is named by its own value, so 0x1B gives "U+001B".
                const unsigned code = length == 1 ? byte : static_cast<unsigned char>(Text[i + 1]);
                char name[8];
                std::snprintf(name, sizeof name, "U+%04X", code);
                Fail(ColumnAt(i), std::string("control character ") + name + " is not allowed");
            }
            i += length;
        }
    }
};

std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t min, std::uint64_t max)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This refuses empty text, any sign or leading character, trailing characters such as "12x",
    // values too large for 64 bits, and values outside min..max.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// A case being read, with what its statements may give only once.
struct TOpenCase {
    TLabCase Case;
    // The case line and the column of its name; FinishCase reports a missing expect there.
    int Line;
    int Column;  // of its name
    // This stays empty until a steps line; FinishCase then picks a default by UntilHalt.
    std::optional<std::uint64_t> StepCount;
    // The statements given, which a case takes once.
    bool Steps = false;
    bool UntilHalt = false;
    bool Points = false;
    bool Hidden = false;
};

// The lab read statement by statement; a case is finished when the next starts or the text ends.
class TLabParser {
public:
    TLab Parse(std::string_view text)
    {
        // The mark is recognised only at the very start of the text.
        if (text.starts_with(ByteOrderMark))
            text.remove_prefix(ByteOrderMark.size());
        int number = 0;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // A final line without '\n' is still read, and a text ending in '\n' makes no extra
            // empty line.
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            // Dropping a trailing '\r' lets CRLF files parse like LF ones; a '\r' anywhere else
            // fails Check.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            Statement(TLine(++number, line));
        }
        // Closes the last case, so its checks run too.
        FinishCase();
        // Errors about the lab as a whole point past its last line: a 10-line text reports "11:1:
        // the lab has no title line".
        const TLine end(number + 1, "");
        if (!TitleLine)
            end.Fail(1, "the lab has no title line");
        if (Lab.Cases.empty())
            end.Fail(1, "the lab has no case");
        return std::move(Lab);
    }

private:
    struct TKeyword {
        std::string_view Name;
        bool InCase;  // only after a case line
        // The member that reads the line, called with the words after the keyword.
        void (TLabParser::*Read)(const TLine& line, const TToken& keyword, const std::vector<TToken>& args);
    };

    // Must equal the number of entries given to Keywords.
    static constexpr std::size_t KeywordCount = 8;
    static const TKeyword Keywords[KeywordCount];

    TLab Lab;
    // A value of 0 means no title yet; line numbers start at 1.
    int TitleLine = 0;
    // Empty before the first case line. Since InCase keywords require it, their readers may use
    // Open directly.
    std::optional<TOpenCase> Open;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> CaseLines;  // by name

    void Statement(const TLine& line)
    {
        const std::vector<TToken> tokens = line.Tokens();
        // A blank line, or one holding only a comment.
        if (tokens.empty())
            return;
        const TToken& keyword = tokens.front();
        for (const TKeyword& known : Keywords) {
            if (known.Name != keyword.Text)
                continue;
            // This check is what makes Open non-empty in Set, Expect, Steps, UntilHalt, Points and
            // Hidden.
            if (known.InCase && !Open)
                line.Fail(keyword.Column,
                          std::string(known.Name) + " belongs to a case: start one with a line 'case NAME' first");
            (this->*known.Read)(line, keyword, {tokens.begin() + 1, tokens.end()});
            return;
        }
        // This list must stay in step with the Keywords table.
        line.Fail(keyword.Column, "unknown statement " + Quoted(keyword.Text)
                                      + ": a line starts with title, case, set, steps, until-halt, expect, "
                                        "points or hidden");
    }

    // The text of a title or case line, which must not be empty.
    static TToken Text(const TLine& line, const TToken& keyword, const char* what)
    {
        const TToken rest = line.Rest(keyword);
        if (rest.Text.empty())
            line.Fail(keyword.Column, std::string(keyword.Text) + " needs " + what);
        return rest;
    }

    void Title(const TLine& line, const TToken& keyword, const std::vector<TToken>&)
    {
        // A second title line is refused, naming the line of the first.
        if (TitleLine)
            line.Fail(keyword.Column, "the title is already given on line " + std::to_string(TitleLine));
        Lab.Title = Text(line, keyword, "the lab's title").Text;
        TitleLine = line.Number;
    }

    void Case(const TLine& line, const TToken& keyword, const std::vector<TToken>&)
    {
        // The title must come before the first case.
        if (!TitleLine)
            line.Fail(keyword.Column, "the lab needs a title line before its first case");
        const TToken name = Text(line, keyword, "a name");
        // The duplicate check runs before FinishCase, so it points at the new line.
        if (const auto same = CaseLines.find(name.Text); same != CaseLines.end())
            line.Fail(name.Column,
                      "a case named " + Quoted(name.Text) + " is already on line " + std::to_string(same->second));
        // The previous case is finished, and may fail for lacking an expect, before the new name
        // is registered.
        FinishCase();
        CaseLines.emplace(std::string(name.Text), line.Number);
        // A fresh TOpenCase starts with every once-only flag cleared and no step count.
        Open.emplace();
        Open->Case.Name = name.Text;
        Open->Line = line.Number;
        Open->Column = name.Column;
    }

    void FinishCase()
    {
        if (!Open)
            return;
        // Every case needs at least one expect.
        if (Open->Case.Expects.empty())
            throw ELabError(Open->Line, Open->Column,
                            "case " + Quoted(Open->Case.Name) + " expects nothing: give it an expect line");
        // An explicit steps count wins, even 0; otherwise an until-halt case takes
        // DefaultHaltLimit and any other case DefaultSteps.
        Open->Case.Run.Steps = Open->StepCount.value_or(Open->Case.Run.UntilHalt ? DefaultHaltLimit : DefaultSteps);
        Lab.Cases.push_back(std::move(Open->Case));
        Open.reset();
    }

    void Set(const TLine& line, const TToken& keyword, const std::vector<TToken>& args)
    {
        RegisterValues(Open->Case.Sets, line, keyword, args);
    }

    void Expect(const TLine& line, const TToken& keyword, const std::vector<TToken>& args)
    {
        RegisterValues(Open->Case.Expects, line, keyword, args);
    }

    // NAME=BITS words of a set or expect line, added to list; each name once in the list.
    static void RegisterValues(std::vector<TRegisterValue>& list, const TLine& line, const TToken& keyword,
                               const std::vector<TToken>& args)
    {
        const std::string statement(keyword.Text);
        if (args.empty())
            line.Fail(keyword.Column, statement + " needs NAME=BITS");
        for (const TToken& arg : args) {
            const std::size_t equals = arg.Text.find('=');
            // A word without '=' is refused. Only the first '=' splits name from bits, and
            // everything after it is taken as bits.
            if (equals == std::string_view::npos)
                line.Fail(arg.Column, statement + " needs NAME=BITS, not " + Quoted(arg.Text));
            const std::string_view name = arg.Text.substr(0, equals);
            const TMachineRegister* reg = FindRegister(name);
            if (!reg)
                line.Fail(arg.Column, "no register named " + Quoted(name));
            const std::string_view bits = arg.Text.substr(equals + 1);
            const std::string where = statement + " " + std::string(reg->Name) + ": " + Quoted(bits);
            // `bits` views the same line text, so its column can be derived from its position,
            // even when it is empty.
            const int bitsColumn = line.ColumnOf(bits);
            const std::optional<Byte> value = BinaryDigitsValue(bits);
            if (!value)
                line.Fail(bitsColumn, where + " is not one to four binary digits");
            if (!FitsRegister(*reg, *value))
                line.Fail(bitsColumn, where + " does not fit in " + std::to_string(reg->Width)
                                          + (reg->Width == 1 ? " bit" : " bits"));
            // Duplicates are checked only within this list, so one register may be both set and
            // expected in a case.
            for (const TRegisterValue& given : list)
                if (given.Register == reg)
                    line.Fail(arg.Column, statement + " " + std::string(reg->Name) + " given twice in this case");
            list.push_back({reg, *value});
        }
    }

    // Marks a statement that a case takes once.
    static void Once(bool& seen, const TLine& line, const TToken& keyword)
    {
        if (seen)
            line.Fail(keyword.Column, std::string(keyword.Text) + " given twice in this case");
        seen = true;
    }

    static void NothingAfter(const TLine& line, const TToken& keyword, const std::vector<TToken>& args)
    {
        if (!args.empty())
            line.Fail(args.front().Column, std::string(keyword.Text) + " takes nothing after it");
    }

    // The one whole number of a steps or points line.
    static std::uint64_t Number(const TLine& line, const TToken& keyword, const std::vector<TToken>& args,
                                std::uint64_t min, std::uint64_t max)
    {
        // The checks run in order: a missing number, then a bad first word, then extra words.
        const std::string need = std::string(keyword.Text) + " needs a whole number from " + std::to_string(min)
                                 + " to " + std::to_string(max);
        if (args.empty())
            line.Fail(keyword.Column, need);
        const std::optional<std::uint64_t> value = WholeNumber(args.front().Text, min, max);
        if (!value)
            line.Fail(args.front().Column, need + ", not " + Quoted(args.front().Text));
        if (args.size() > 1)
            line.Fail(args[1].Column, std::string(keyword.Text) + " takes one number");
        return *value;
    }

    void Steps(const TLine& line, const TToken& keyword, const std::vector<TToken>& args)
    {
        Once(Open->Steps, line, keyword);
        // A steps count of 0 is accepted.
        Open->StepCount = Number(line, keyword, args, 0, MaxLabSteps);
    }

    void UntilHalt(const TLine& line, const TToken& keyword, const std::vector<TToken>& args)
    {
        Once(Open->UntilHalt, line, keyword);
        NothingAfter(line, keyword, args);
        Open->Case.Run.UntilHalt = true;
    }

    void Points(const TLine& line, const TToken& keyword, const std::vector<TToken>& args)
    {
        Once(Open->Points, line, keyword);
        // Points start at 1.
        Open->Case.Points = static_cast<unsigned>(Number(line, keyword, args, 1, MaxLabPoints));
    }

    void Hidden(const TLine& line, const TToken& keyword, const std::vector<TToken>& args)
    {
        Once(Open->Hidden, line, keyword);
        NothingAfter(line, keyword, args);
        Open->Case.Hidden = true;
    }
};

// Names are distinct, so the order only fixes the search order.
constexpr TLabParser::TKeyword TLabParser::Keywords[TLabParser::KeywordCount] = {
    {"title", false, &TLabParser::Title},
    {"case", false, &TLabParser::Case},
    {"set", true, &TLabParser::Set},
    {"steps", true, &TLabParser::Steps},
    {"until-halt", true, &TLabParser::UntilHalt},
    {"expect", true, &TLabParser::Expect},
    {"points", true, &TLabParser::Points},
    {"hidden", true, &TLabParser::Hidden},
};

}  // namespace

// what() holds "line:column: message", while Message keeps the message alone.
ELabError::ELabError(int line, int column, const std::string& message)
    : std::runtime_error(std::to_string(line) + ":" + std::to_string(column) + ": " + message),
      Line(line),
      Column(column),
      Message(message)
{
}

unsigned TLab::MaxScore() const
{
    unsigned total = 0;
    // The sum of every case's points, whether hidden or not.
    for (const TLabCase& labCase : Cases)
        total += labCase.Points;
    return total;
}

// Each call uses a fresh parser, so no title, case name or open case carries over between texts.
TLab ParseLab(std::string_view text) { return TLabParser().Parse(text); }

TLab ReadLabFile(const std::string& name) { return ParseLab(ReadTextFile(name)); }
