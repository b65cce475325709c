// Arguments quoted back to a terminal: valid UTF-8 as it is, every other byte, control
// characters below 0x20, 0x7F and the backslash as \xNN; C1 controls, separators and format
// characters as \u{N}.

#include <string>

#include <gtest/gtest.h>

#include "Utf8.h"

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
