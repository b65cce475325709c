// File names between the form's UTF-16 and the host's UTF-8, both ways; a name that is not
// UTF-8 comes back byte for byte.

#include <gtest/gtest.h>

#include "HostText.h"
#include "TestBytes.h"

TEST(HostText, Utf8OfEachKindOfCharacter)
{
    const std::pair<std::u16string, std::string> cases[] = {
        {u"a.rom", "a.rom"},
        {u"Общий.rom", HexBytes("D0 9E D0 B1 D1 89 D0 B8 D0 B9 2E 72 6F 6D")},  // "Общий.rom"
        {u"\u20AC", HexBytes("E2 82 AC")},                                      // euro sign
        {u"\U0001F600", HexBytes("F0 9F 98 80")},                               // a surrogate pair
        {u"a\xD800"
         u"b",
         "a" + HexBytes("EF BF BD") + "b"},          // a lone high surrogate
        {u"\xDC00", HexBytes("EF BF BD")},           // a lone low surrogate
        {u"\xDC7F", HexBytes("EF BF BD")},           // below the escaped bytes
        {u"latin\xDCE9", "latin" + HexBytes("E9")},  // an escaped byte, given back
        {u"\xDC80\xDCFF", HexBytes("80 FF")},        // the first and last escaped bytes
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Utf8(text), bytes);
    }
}

TEST(HostText, Utf16OfWellFormedAndMalformedBytes)
{
    const std::pair<std::string, std::u16string> cases[] = {
        {"/home/a", u"/home/a"},
        {HexBytes("D0 A1 D1 82"), u"Ст"},          // "Ст"
        {HexBytes("F0 9F 98 80"), u"\U0001F600"},  // four bytes: a surrogate pair
        {HexBytes("C3"), u"\xDCC3"},               // cut short
        {HexBytes("C3 41"),
         u"\xDCC3"
         u"A"},  // no continuation byte
        {HexBytes("80 41"),
         u"\xDC80"
         u"A"},                                                  // a lone continuation byte
        {HexBytes("C0 AF"), u"\xDCC0\xDCAF"},                    // overlong "/"
        {HexBytes("ED A0 80"), u"\xDCED\xDCA0\xDC80"},           // an encoded surrogate
        {HexBytes("F4 90 80 80"), u"\xDCF4\xDC90\xDC80\xDC80"},  // above U+10FFFF
        {HexBytes("FF"), u"\xDCFF"},
        {"latin" + HexBytes("E9") + ".rom", u"latin\xDCE9.rom"},  // a Latin-1 name
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Utf16(bytes), text);
        EXPECT_EQ(Utf8(Utf16(bytes)), bytes);
    }
}
