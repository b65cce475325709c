#include "ProgramLink.h"

#include <array>
#include <cstring>
#include <optional>

#include "InOutError.h"
#include "RomFile.h"

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int BitsPerDigit = 6;
constexpr unsigned DigitMask = 0x3F;
constexpr unsigned HeldMask = 0xFFF;  // the bits not yet written out: never more than 12
constexpr std::size_t MaxPadding = 2;

std::optional<unsigned> DigitValue(char c)
{
    const std::size_t at = Alphabet.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<unsigned>(at);
}

// The text after the prefix without its padding; nothing when it is no program link: no prefix,
// or a character outside the alphabet.
std::optional<std::string_view> Digits(std::string_view link)
{
    if (!IsProgramLink(link))
        return std::nullopt;
    std::string_view digits = link.substr(ProgramLinkPrefix.size());
    for (std::size_t padding = 0; padding < MaxPadding && digits.ends_with('='); ++padding)
        digits.remove_suffix(1);
    for (const char c : digits)
        if (!DigitValue(c))
            return std::nullopt;
    return digits;
}

}  // namespace

bool IsProgramLink(std::string_view text) { return text.starts_with(ProgramLinkPrefix); }

std::string ProgramLink(const TMachineState& state)
{
    std::array<Byte, RomSize> bytes{};
    std::memcpy(bytes.data(), state.ProgMem, RomSize);
    std::string link(ProgramLinkPrefix);
    unsigned bits = 0;
    int held = 0;
    for (const Byte byte : bytes) {
        bits = ((bits << 8) | byte) & HeldMask;
        held += 8;
        while (held >= BitsPerDigit) {
            held -= BitsPerDigit;
            link += Alphabet[(bits >> held) & DigitMask];
        }
    }
    if (held > 0)
        link += Alphabet[(bits << (BitsPerDigit - held)) & DigitMask];
    return link;
}

void LoadProgramLink(TMachineState& state, std::string_view link)
{
    const std::optional<std::string_view> digits = Digits(link);
    if (!digits)
        throw InOutError(InvalidFilenameCode);
    std::array<Byte, RomSize> bytes{};
    std::size_t count = 0;
    unsigned bits = 0;
    int held = 0;
    // Bits at the end that make no whole byte are left over, as base64 leaves them.
    for (const char c : *digits) {
        bits = ((bits << BitsPerDigit) | *DigitValue(c)) & HeldMask;
        held += BitsPerDigit;
        if (held >= 8) {
            held -= 8;
            if (count < RomSize)
                bytes[count] = static_cast<Byte>((bits >> held) & 0xFF);
            ++count;
        }
    }
    if (count < RomSize)
        throw InOutError(ReadBeyondEndCode);
    InitMachine(state);
    std::memcpy(state.ProgMem, bytes.data(), RomSize);
}
