#include <gtest/gtest.h>

#include "Cp1251.h"

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeCp1251(u"\u00E9"), "?");               // é
    EXPECT_EQ(EncodeCp1251(u"a\U0001F600b"), "a?b");       // one character outside the BMP
    EXPECT_EQ(EncodeCp1251(u"\xD800x"), "?x");             // a lone surrogate half
    EXPECT_EQ(EncodeCp1251(u"\u2116\u0401"), "\xB9\xA8");  // "№Ё"
}
