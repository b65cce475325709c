// Line breaks of the program's messages as the front ends show them.

#include <gtest/gtest.h>

#include "MessageLines.h"

namespace {

// A row: the name printed when it fails, the raw text, and what MessageLines must return.
struct TLinesCase {
    const char* Name;
    std::u16string_view Text;
    std::u16string_view Shown;
};

// A CR LF or LF CR pair is one break, but LF LF is two; so "a\n\r\nb" reads as LF CR then a lone
// LF, two line feeds.
TEST(MessageLines, EachPairOrLoneBreakIsOneLineFeed)
{
    const TLinesCase cases[] = {
        {"LF CR, the prompts' own", u"a !\n\rb", u"a !\nb"},
        {"CR LF", u"a\r\nb", u"a\nb"},
        {"LF alone", u"a\nb", u"a\nb"},
        {"CR alone", u"a\rb", u"a\nb"},
        {"two pairs: an empty line", u"a\n\r\n\rb", u"a\n\nb"},
        {"LF LF: two breaks", u"a\n\nb", u"a\n\nb"},
        {"LF CR LF: a pair and a break", u"a\n\r\nb", u"a\n\nb"},
        {"break at the end", u"a\n\r", u"a\n"},
        {"no break", u" Открыт Файл x !", u" Открыт Файл x !"},
    };
    for (const TLinesCase& c : cases)
        EXPECT_EQ(MessageLines(c.Text), c.Shown) << c.Name;
}

}  // namespace
