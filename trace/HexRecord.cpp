#include "HexRecord.h"

#include <cstring>

#include "TextCodec.h"
#include "TraceArgument.h"

namespace {

constexpr char Digits[] = "0123456789abcdef";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw ETraceArgument("--state: '" + PrintableText(std::string_view(&c, 1)) + "' is not a hex digit");
}

}  // namespace

TMachineState ParseHexRecord(std::string_view hex)
{
    if (hex.size() != HexRecordLength)
        throw ETraceArgument("--state needs " + std::to_string(HexRecordLength) + " hex digits, not "
                             + std::to_string(hex.size()));
    Byte bytes[sizeof(TMachineState)];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<Byte>(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
    TMachineState state;
    std::memcpy(&state, bytes, sizeof state);
    return state;
}

std::string HexRecord(const TMachineState& state)
{
    Byte bytes[sizeof(TMachineState)];
    std::memcpy(bytes, &state, sizeof bytes);
    std::string hex;
    hex.reserve(HexRecordLength);
    for (Byte b : bytes) {
        hex.push_back(Digits[b >> 4]);
        hex.push_back(Digits[b & 15]);
    }
    return hex;
}
