// The one text codec: Windows-1251, the UTF-8 decoder, and texts escaped for a terminal and for
// a CSV file.

#include <string>

#include <gtest/gtest.h>

#include "TestBytes.h"
#include "TextCodec.h"

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeCp1251(u"\u00E9"), "?");               // é
    EXPECT_EQ(EncodeCp1251(u"a\U0001F600b"), "a?b");       // one character outside the BMP
    EXPECT_EQ(EncodeCp1251(u"\xD800x"), "?x");             // a lone surrogate half
    EXPECT_EQ(EncodeCp1251(u"\u2116\u0401"), "\xB9\xA8");  // "№Ё"
}

TEST(Cp1251, AsUtf8)
{
    // "РОН(В)" with Cyrillic letters, the undefined 0x98 and the no-break space.
    EXPECT_EQ(Utf8FromCp1251(HexBytes("D0 CE CD 28 C2 29 98 A0")),
              HexBytes("D0 A0 D0 9E D0 9D 28 D0 92 29 C2 98 C2 A0"));
}

// Each character is decoded with its length; a byte that does not start a well-formed
// character has length 0.
TEST(Utf8Decoder, WellFormedAndMalformedCharacters)
{
    const struct {
        const char* Title;
        std::string Bytes;
        char32_t Code;
        std::size_t Length;
    } cases[] = {
        {"Ascii", "A", U'A', 1},
        {"TwoBytes", HexBytes("D0 9F"), U'\u041F', 2},
        {"ThreeBytes", HexBytes("E2 82 AC"), U'\u20AC', 3},
        {"FourBytes", HexBytes("F0 9F 98 80"), U'\U0001F600', 4},
        {"LastCharacter", HexBytes("F4 8F BF BF"), U'\U0010FFFF', 4},
        {"FollowedByMore", HexBytes("D0 9F 41"), U'\u041F', 2},
        {"LoneContinuation", HexBytes("80"), 0, 0},
        {"CutShort", HexBytes("E2 82"), 0, 0},
        {"NoContinuation", HexBytes("D0 41"), 0, 0},
        {"OverlongTwoBytes", HexBytes("C0 AF"), 0, 0},
        {"OverlongThreeBytes", HexBytes("E0 80 AF"), 0, 0},
        {"Surrogate", HexBytes("ED A0 80"), 0, 0},
        {"AboveLastCharacter", HexBytes("F4 90 80 80"), 0, 0},
        {"UnusedLead", HexBytes("F8 88 80 80 80"), 0, 0},
    };
    for (const auto& c : cases) {
        const TUtf8Char decoded = DecodeUtf8Char(c.Bytes);
        EXPECT_EQ(decoded.Length, c.Length) << c.Title;
        if (c.Length != 0) {
            EXPECT_EQ(decoded.Code, c.Code) << c.Title;
        }
    }
    EXPECT_EQ(FirstNonUtf8("ab" + HexBytes("D0 9F") + "c"), 5u);
    EXPECT_EQ(FirstNonUtf8("ab" + HexBytes("D0 9F CE") + "c"), 4u);  // "ПО" in Windows-1251 after "П"
}

TEST(Utf8Encoder, EachLength)
{
    std::string out;
    for (const char32_t c : {U'A', U'\u041F', U'\u20AC', U'\U0001F600'})
        AppendUtf8(out, c);
    EXPECT_EQ(out, "A" + HexBytes("D0 9F E2 82 AC F0 9F 98 80"));
}

// Arguments quoted back to a terminal: valid UTF-8 as it is, every other byte, control
// characters below 0x20, 0x7F and the backslash as \xNN; C1 controls, separators and format
// characters as \u{N}.
TEST(PrintableText, KeepsUtf8AndEscapesEverythingElse)
{
    const struct {
        std::string Bytes;
        std::string Printed;
    } cases[] = {
        {"countdown.rom", "countdown.rom"},
        {"", ""},
        {"\xd0\x9f\xd0\xa3", "\xd0\x9f\xd0\xa3"},  // ПУ, two-byte letters
        {"\xe2\x82\xac", "\xe2\x82\xac"},          // €, three bytes
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // an emoji, four bytes
        {"\xef\xbf\xbf", "\xef\xbf\xbf"},          // U+FFFF, the last of three bytes
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF, the last character
        {"caf\xe9", "caf\\xe9"},                   // caf and a Latin-1 é
        {"\x80", "\\x80"},                         // a continuation byte alone
        {"\xd0", "\\xd0"},                         // a lead byte at the end
        {"\xd0"
         "A",
         "\\xd0A"},                                            // a lead byte before ASCII
        {"\xe2\x82", "\\xe2\\x82"},                            // € cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                            // / in an overlong form
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},                   // / in an overlong three-byte form
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                   // a UTF-16 surrogate half
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},          // above U+10FFFF
        {"\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},          // a lead byte no character uses
        {"\xff\xfe", "\\xff\\xfe"},                            // bytes UTF-8 never uses
        {"a\tb\nc\x1b[2J\x7f", "a\\x09b\\x0ac\\x1b[2J\\x7f"},  // tab, newline, Escape, Delete
        {"c:\\x41.rom", "c:\\x5cx41.rom"},                     // a backslash, written as text
        // Characters that terminals act on or that reorder or hide text, as their codes; their
        // neighbours as they are.
        {"\xc2\x9b"
         "2J",
         "\\u{9b}2J"},                           // CSI, a C1 control
        {"\xc2\x80\xc2\x9f", "\\u{80}\\u{9f}"},  // the first and last C1 controls
        {"\xc2\xa0", "\xc2\xa0"},                // a no-break space
        {"\xc2\xad", "\\u{ad}"},                 // a soft hyphen
        {"a\xe2\x80\xae"
         "b",
         "a\\u{202e}b"},                                     // right-to-left override
        {"\xe2\x81\xa6\xe2\x81\xa9", "\\u{2066}\\u{2069}"},  // an isolate and its end
        {"\xd8\x9c", "\\u{61c}"},                            // Arabic letter mark
        {"\xe2\x80\x8b\xe2\x80\x8d", "\\u{200b}\\u{200d}"},  // zero-width space and joiner
        {"\xe2\x80\xa8", "\\u{2028}"},                       // line separator
        {"\xe2\x80\x90", "\xe2\x80\x90"},                    // a hyphen, beside them
        {"\xef\xbb\xbf", "\\u{feff}"},                       // zero-width no-break space
        {"\xf3\xa0\x80\x81", "\\u{e0001}"},                  // a language tag
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableText(c.Bytes), c.Printed) << c.Printed;
}

// A cell is one cell whether the spreadsheet splits on commas or on semicolons, and never
// starts a formula.
TEST(CsvField, QuotesSeparatorsAndGuardsFormulas)
{
    const struct {
        const char* Title;
        std::string Text;
        std::string Field;
    } cases[] = {
        {"Plain", "grade/correct.rom", "grade/correct.rom"},
        {"Empty", "", ""},
        {"Comma", "a,b.rom", "\"a,b.rom\""},
        {"Semicolon", "a;=2+3;.rom", "\"a;=2+3;.rom\""},
        {"QuotationMarks", "no\"such\".rom", "\"no\"\"such\"\".rom\""},
        {"LineEnd", "a\r\nb", "\"a\r\nb\""},
        {"Equals", "=HYPERLINK(1).rom", "'=HYPERLINK(1).rom"},
        {"Plus", "+1.rom", "'+1.rom"},
        {"Minus", "-1.rom", "'-1.rom"},
        {"At", "@SUM(1).rom", "'@SUM(1).rom"},
        {"FormulaAfterBlanks", "  =1+1.rom", "'  =1+1.rom"},
        {"FormulaAndComma", "=a,b.rom", "\"'=a,b.rom\""},
        {"FormulaAndSemicolon", "=a;b.rom", "\"'=a;b.rom\""},
        {"SignInside", "a=1.rom", "a=1.rom"},
        {"Blanks", "   ", "   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.Text), c.Field) << c.Title;
}
