#include "FieldText.h"

std::string FieldText(Byte value)
{
    std::string text = "0000";
    for (int bit = 0; bit < 4; ++bit)
        if ((value >> bit) & 1)
            text[3 - bit] = '1';
    return text;
}
