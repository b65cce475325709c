#include "TraceFormat.h"

#include <algorithm>
#include <iomanip>
#include <string>

#include "FieldText.h"
#include "MachineRegisters.h"
#include "TextCodec.h"

namespace {

// The longest decode line the tables give; shorter lines are padded to it in the text trace.
constexpr std::size_t DecodeWidth = 52;

// The one-byte registers printed before the flags and after them, in printing order; the flags
// Z to G between them.
constexpr TRegisterId LeadingRegisters[] = {TRegisterId::VU1Out, TRegisterId::VS1Out, TRegisterId::RQ};
constexpr TRegisterId Flags[]
    = {TRegisterId::Z, TRegisterId::F3, TRegisterId::OVR, TRegisterId::C4, TRegisterId::P, TRegisterId::G};
constexpr TRegisterId TrailingRegisters[] = {TRegisterId::StReg, TRegisterId::SP};

std::string_view Name(TRegisterId id) { return MachineRegister(id).Name; }

// A register's value as its field shows it (the binary field text of its byte), a flag's digit.
std::string Text(const TMachineState& state, TRegisterId id)
{
    const TMachineRegister& reg = MachineRegister(id);
    return reg.FlagMask ? RegisterText(reg, RegisterValue(state, reg)) : FieldText(RegisterByte(state, reg));
}

// The decode line of the word at PC.
TDecodeLine Decode(const TMachineState& state) { return DecodeCommand(state, state.PC & 15); }

}  // namespace

void WriteTextStep(std::ostream& out, std::uint64_t step, int stepWidth, const TMachineState& before,
                   const TMachineState& after, std::string_view explanation)
{
    const TDecodeLine decode = Decode(before);
    out << std::setw(stepWidth) << step << "  " << Name(TRegisterId::PC) << '=' << Text(before, TRegisterId::PC) << "  "
        << Utf8FromCp1251(decode.View())
        << std::string(DecodeWidth - std::min<std::size_t>(DecodeWidth, decode.Length), ' ');
    for (const TRegisterId id : LeadingRegisters)
        out << "  " << Name(id) << '=' << Text(after, id);
    out << ' ';
    for (const TRegisterId id : Flags)
        out << ' ' << Name(id) << '=' << Text(after, id);
    out << ' ';
    for (const TRegisterId id : TrailingRegisters)
        out << ' ' << Name(id) << '=' << Text(after, id);
    out << "  Stack=";
    for (std::size_t slot = 0; slot < StackSlots; ++slot)
        out << (slot ? "," : "") << Text(after, StackRegister(slot));
    for (std::size_t r = 0; r < RONCount; ++r)
        if (after.RON[r] != before.RON[r])
            out << "  " << Name(RONRegister(r)) << '=' << Text(after, RONRegister(r));
    if (!explanation.empty())
        out << "  " << explanation;
    out << '\n';
}

void WriteCsvHeader(std::ostream& out, bool explained)
{
    out << "step," << Name(TRegisterId::PC) << ",decode";
    for (const TRegisterId id : LeadingRegisters)
        out << ',' << Name(id);
    for (const TRegisterId id : Flags)
        out << ',' << Name(id);
    for (const TRegisterId id : TrailingRegisters)
        out << ',' << Name(id);
    for (std::size_t slot = 0; slot < StackSlots; ++slot)
        out << ',' << Name(StackRegister(slot));
    for (std::size_t r = 0; r < RONCount; ++r)
        out << ',' << Name(RONRegister(r));
    if (explained)
        out << ",explanation";
    out << '\n';
}

void WriteCsvStep(std::ostream& out, std::uint64_t step, const TMachineState& before, const TMachineState& after,
                  std::string_view explanation)
{
    out << step << ',' << Text(before, TRegisterId::PC) << ',' << CsvField(Utf8FromCp1251(Decode(before).View()));
    for (const TRegisterId id : LeadingRegisters)
        out << ',' << Text(after, id);
    for (const TRegisterId id : Flags)
        out << ',' << Text(after, id);
    for (const TRegisterId id : TrailingRegisters)
        out << ',' << Text(after, id);
    for (std::size_t slot = 0; slot < StackSlots; ++slot)
        out << ',' << Text(after, StackRegister(slot));
    for (std::size_t r = 0; r < RONCount; ++r) {
        out << ',';
        if (after.RON[r] != before.RON[r])
            out << Text(after, RONRegister(r));
    }
    if (!explanation.empty())
        out << ',' << CsvField(std::string(explanation));
    out << '\n';
}
