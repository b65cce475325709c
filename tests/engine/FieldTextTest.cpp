#include <gtest/gtest.h>

#include "FieldText.h"

TEST(FieldText, FourDigitsBitThreeFirstOfTheLowFourBits)
{
    const struct {
        Byte Value;
        const char* Text;
    } cases[] = {
        {0, "0000"},  {1, "0001"},  {5, "0101"},  {8, "1000"},  {10, "1010"},
        {15, "1111"}, {16, "0000"}, {18, "0010"}, {21, "0101"}, {255, "1111"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldText(c.Value), c.Text) << int(c.Value);
}
