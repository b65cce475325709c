// The form's field conversions: a machine byte to the text of its binary field, and a field's
// text back to a byte, failing with the conversion error.

#include <string>

#include "Errors.h"
#include "FieldText.h"
#include "TForm1.h"
#include "TextCodec.h"

std::u16string TForm1::ByToStr(Byte value)
{
    const std::string text = FieldText(value);
    return {text.begin(), text.end()};
}

// Each of the first four characters is a decimal digit weighted 8, 4, 2, 1 (digits 2-9 are
// taken as they stand, so the sum reaches at most 135: the trainer's own). The first character that is not a digit,
// or the first missing position of a short text (quoted as the empty text), fails the conversion;
// the message holds the character in Windows-1251, like every text of the program's own.
Byte TForm1::StrToBy(std::u16string_view text)
{
    const std::string bytes = EncodeCp1251(text);
    constexpr int Weights[4] = {8, 4, 2, 1};
    int sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string quoted = i < bytes.size() ? bytes.substr(i, 1) : std::string();
        if (quoted.empty() || quoted[0] < '0' || quoted[0] > '9')
            throw EConvertError("'" + quoted + "' is not a valid integer value");
        sum += Weights[i] * (quoted[0] - '0');
    }
    return static_cast<Byte>(sum);
}
