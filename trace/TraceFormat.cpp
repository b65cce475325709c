#include "TraceFormat.h"

#include <algorithm>
#include <iomanip>
#include <string>

#include "FieldText.h"
#include "Utf8.h"

namespace {

// The longest decode line the tables give; shorter lines are padded to it in the text trace.
constexpr std::size_t DecodeWidth = 52;

struct TFlagName {
    const char* Name;
    Byte Mask;
};

constexpr TFlagName FlagNames[6] = {
    {"Z", FlagZ}, {"F3", FlagF3}, {"OVR", FlagOVR}, {"C4", FlagC4}, {"P", FlagP}, {"G", FlagG},
};

// The one-byte registers printed before the flags and after them, in printing order.
struct TRegisterName {
    const char* Name;
    Byte TMachineState::*Field;
};

constexpr TRegisterName LeadingRegisters[]
    = {{"VU1Out", &TMachineState::VU1Out}, {"VS1Out", &TMachineState::VS1Out}, {"RQ", &TMachineState::RQ}};
constexpr TRegisterName TrailingRegisters[] = {{"StReg", &TMachineState::StReg}, {"SP", &TMachineState::SP}};

// The decode line of the word at PC.
TDecodeLine Decode(const TMachineState& state) { return DecodeCommand(state, state.PC & 15); }

char FlagDigit(const TMachineState& state, Byte mask) { return (state.Flags & mask) ? '1' : '0'; }

}  // namespace

void WriteTextStep(std::ostream& out, std::uint64_t step, int stepWidth, const TMachineState& before,
                   const TMachineState& after)
{
    const TDecodeLine decode = Decode(before);
    out << std::setw(stepWidth) << step << "  PC=" << FieldText(before.PC) << "  " << Utf8FromCp1251(decode.View())
        << std::string(DecodeWidth - std::min<std::size_t>(DecodeWidth, decode.Length), ' ');
    for (const auto& reg : LeadingRegisters)
        out << "  " << reg.Name << '=' << FieldText(after.*reg.Field);
    out << ' ';
    for (const auto& flag : FlagNames)
        out << ' ' << flag.Name << '=' << FlagDigit(after, flag.Mask);
    out << ' ';
    for (const auto& reg : TrailingRegisters)
        out << ' ' << reg.Name << '=' << FieldText(after.*reg.Field);
    out << "  Stack=";
    for (int slot = 0; slot < 4; ++slot)
        out << (slot ? "," : "") << FieldText(after.Stack[slot]);
    for (int r = 0; r < 16; ++r)
        if (after.RON[r] != before.RON[r])
            out << "  RON" << r << '=' << FieldText(after.RON[r]);
    out << '\n';
}

void WriteCsvHeader(std::ostream& out)
{
    out << "step,PC,decode";
    for (const auto& reg : LeadingRegisters)
        out << ',' << reg.Name;
    for (const auto& flag : FlagNames)
        out << ',' << flag.Name;
    for (const auto& reg : TrailingRegisters)
        out << ',' << reg.Name;
    for (int slot = 0; slot < 4; ++slot)
        out << ",Stack" << slot;
    for (int r = 0; r < 16; ++r)
        out << ",RON" << r;
    out << '\n';
}

void WriteCsvStep(std::ostream& out, std::uint64_t step, const TMachineState& before, const TMachineState& after)
{
    // The decode line holds commas but never a quotation mark.
    out << step << ',' << FieldText(before.PC) << ",\"" << Utf8FromCp1251(Decode(before).View()) << '"';
    for (const auto& reg : LeadingRegisters)
        out << ',' << FieldText(after.*reg.Field);
    for (const auto& flag : FlagNames)
        out << ',' << FlagDigit(after, flag.Mask);
    for (const auto& reg : TrailingRegisters)
        out << ',' << FieldText(after.*reg.Field);
    for (int slot = 0; slot < 4; ++slot)
        out << ',' << FieldText(after.Stack[slot]);
    for (int r = 0; r < 16; ++r) {
        out << ',';
        if (after.RON[r] != before.RON[r])
            out << FieldText(after.RON[r]);
    }
    out << '\n';
}
