// The field text conversion on arbitrary text: UTF-16 units, two bytes each, lone surrogates
// included. It either gives the weighted sum of four leading decimal digits or fails with the
// conversion error naming at most one character; nothing else escapes it.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Errors.h"
#include "TForm1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    try {
        const Byte value = TForm1::StrToBy(units);
        if (units.size() < 4)
            std::abort();
        int sum = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char16_t c = units[i];
            if (c < u'0' || c > u'9')
                std::abort();
            sum += (8 >> i) * (c - u'0');
        }
        if (value != sum || value > 135)
            std::abort();
    } catch (const EConvertError& error) {
        // what() is a C string: a quoted U+0000 ends it right after the opening quote.
        const std::string message = error.what();
        const bool quotesOne
            = message.size() <= 32 && message.starts_with('\'') && message.ends_with("' is not a valid integer value");
        if (!quotesOne && message != "'")
            std::abort();
    }
    return 0;
}
