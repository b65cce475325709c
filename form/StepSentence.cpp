/*
 * Builds the one-line sentence that tells a step in words: the word number, where the ALU result
 * went, the flags and StReg, then what the sequencer did. TSentence reads a TStepDescription in
 * that fixed order and writes everything into one TPieces<512> buffer. Names and numbers are made
 * as small TPieces<24> values and appended through their views. Texts come from the bench
 * catalogue in the given language, with their "%n" places filled, and nothing is allocated until
 * Told copies the finished buffer into the returned string.
 */
#include "StepSentence.h"

#include <array>
#include <string_view>

#include "MachineRegisters.h"

namespace {

// A text put together in place, in a room of Capacity characters that no sentence fills (the
// longest is some 220); nothing is allocated, so that the sentence costs the page little code.
template <std::size_t Capacity>
class TPieces {
public:
    TPieces& operator<<(std::u16string_view part)
    {
        // Characters past Capacity are dropped one by one, so a text that is too long is cut short
        // rather than written beyond the array.
        for (const char16_t c : part)
            if (Size < Capacity)
                Text[Size++] = c;
        return *this;
    }
    // Each char is widened to char16_t as it stands, which gives the right character only for
    // ASCII text such as register names and digits.
    TPieces& operator<<(std::string_view ascii)
    {
        for (const char c : ascii)
            if (Size < Capacity)
                Text[Size++] = static_cast<char16_t>(c);
        return *this;
    }
    // A text of the catalogue with the arguments in place of its "%1", "%2" ...
    TPieces& Fill(std::u16string_view text, std::initializer_list<std::u16string_view> arguments)
    {
        // FillParts passes each literal stretch and each argument, in order, to the lambda, which
        // appends it.
        FillParts(text, arguments, [this](std::u16string_view part) { *this << part; });
        return *this;
    }
    // The view points into this object's own array, so a view of a temporary such as
    // Number(x).View() is valid only within the full expression that uses it.
    std::u16string_view View() const { return {Text.data(), Size}; }

private:
    std::array<char16_t, Capacity> Text{};
    std::size_t Size = 0;
};

// A name or a number within the sentence.
using TPiece = TPieces<24>;

TPiece Number(int value)
{
    char digits[4] = {};
    std::size_t length = 0;
    // The weight starts at 10 only for values of 10 or more, giving one digit for 0..9 and two for
    // 10..99. For example, 13 gives '1' (13 / 10 % 10) and then '3' (13 / 1 % 10).
    for (int weight = value >= 10 ? 10 : 1; weight > 0 && length < sizeof digits; weight /= 10)
        digits[length++] = static_cast<char>('0' + value / weight % 10);
    TPiece piece;
    piece << std::string_view(digits, length);
    return piece;
}

// A 4-bit value as its field shows it, bit 3 first.
TPiece Binary(Byte value)
{
    // Only bits 0 to 3 are read, so 6 and 22 both give "0110".
    const char digits[4] = {static_cast<char>('0' + ((value >> 3) & 1)), static_cast<char>('0' + ((value >> 2) & 1)),
                            static_cast<char>('0' + ((value >> 1) & 1)), static_cast<char>('0' + (value & 1))};
    TPiece piece;
    piece << std::string_view(digits, 4);
    return piece;
}

std::string_view RegisterName(TRegisterId id) { return MachineRegister(id).Name; }

// The flag of a bit of Flags (and StReg).
std::string_view FlagName(Byte mask)
{
    // Returns the first register whose FlagMask equals the mask, or an empty view when none
    // matches.
    for (const TMachineRegister& reg : MachineRegisters)
        if (reg.FlagMask == mask)
            return reg.Name;
    return {};
}

TPiece Ascii(std::string_view text)
{
    TPiece piece;
    piece << text;
    return piece;
}

// Indexed by Step.Alu.Code, so the code must lie in 0..7; ShiftTexts is indexed the same way by
// the shift mode, 0..3.
constexpr TTextKey FunctionTexts[8] = {
    "Step.Function.0", "Step.Function.1", "Step.Function.2", "Step.Function.3",
    "Step.Function.4", "Step.Function.5", "Step.Function.6", "Step.Function.7",
};

constexpr TTextKey ShiftTexts[4] = {"Step.Shift.0", "Step.Shift.1", "Step.Shift.2", "Step.Shift.3"};

// The flags the sentence tells, in the order of the bench's flag columns.
constexpr TRegisterId ToldFlags[] = {TRegisterId::C4, TRegisterId::OVR, TRegisterId::F3, TRegisterId::Z};

class TSentence {
public:
    TSentence(const TStepDescription& step, TLanguage language) : Step(step), Language(language) {}

    std::u16string Told()
    {
        // The word, destination, flags and sequencer parts are separated by "; ", in that order.
        Out.Fill(Text("Step.Word"), {Number(Step.Word).View()}) << u": ";
        Destination();
        Out << u"; ";
        Flags();
        Out << u"; ";
        Sequencer();
        return std::u16string(Out.View());
    }

private:
    std::u16string_view Text(TTextKey key) const { return BenchText(key, Language); }

    TPiece Ron(Byte number) const
    {
        TPiece name;
        name.Fill(Text("Step.RON"), {Number(number).View()});
        return name;
    }

    TPiece Operand(TOperand operand) const
    {
        TPiece name;
        switch (operand) {
        case TOperand::Zero:
            name << u"0";
            break;
        case TOperand::D:
            name << Text("Label.D");
            break;
        case TOperand::RonA:
            return Ron(Step.Operands.A);
        case TOperand::RonB:
            return Ron(Step.Operands.B);
        case TOperand::RQ:
            name << Text("Label.PQ");
            break;
        }
        return name;
    }

    // The ALU's function of the operands the source code chose.
    void Expression()
    {
        // The operand code picks R and S; the function text receives R, S and the carry-in as %1,
        // %2 and %3.
        const TOperandSource& source = OperandSources[Step.Operands.Code];
        Out.Fill(Text(FunctionTexts[Step.Alu.Code]),
                 {Operand(source.R).View(), Operand(source.S).View(), Number(Step.Alu.C0).View()});
    }

    // Where the result went: "RON(5) = RON(3) + RQ + 0 = 0110", a shifted one with its register's
    // new value and the kind of shift, the output when it is not the result.
    void Destination()
    {
        const TDestinationStep& dest = Step.Destination;
        const TDestination& row = Destinations[dest.Code];
        const std::u16string_view rq = Text("Label.PQ");
        // When RON(B) is not written, the result goes to RQ, or otherwise only to VS1Out, and the
        // value shown is Alu.F.
        if (!row.WritesRonB) {
            if (row.WritesRQ)
                Out << rq;
            else
                Out << RegisterName(TRegisterId::VS1Out);
            Out << u" = ";
            Expression();
            Out << u" = " << Binary(Step.Alu.F).View();
            return;
        }
        Out << Ron(Step.Operands.B).View() << u" = ";
        if (row.Shift == TShiftDirection::None) {
            Expression();
            Out << u" = " << Binary(dest.RonB).View();
            // When the output is RON(A) rather than the result, VS1Out's own value is told after
            // RON(B)'s.
            if (row.Output == TOutput::RonA)
                Out << u", " << RegisterName(TRegisterId::VS1Out) << u" = " << Ron(Step.Operands.A).View() << u" = "
                    << Binary(dest.VS1Out).View();
            return;
        }
        // A right shift is written "/2" and a left one "*2", as in "RON(2) = (...)*2 = 1010
        // (mode)".
        const std::u16string_view by = row.Shift == TShiftDirection::Right ? u"/2" : u"*2";
        Out << u"(";
        Expression();
        Out << u")" << by << u" = " << Binary(dest.RonB).View();
        if (row.WithRQ)
            Out << u", " << rq << u" = " << rq << by << u" = " << Binary(dest.RQ).View();
        Out << u" (" << Text(ShiftTexts[dest.ShiftMode]) << u")";
    }

    void Flags()
    {
        for (const TRegisterId id : ToldFlags) {
            const TMachineRegister& flag = MachineRegister(id);
            // The comparison turns each flag into 0 or 1, so the output reads like "C4=1 OVR=0
            // F3=0 Z=1, ". Only Z is followed by a comma, which sets the StReg clause apart.
            Out << flag.Name << u"=" << Number((Step.Alu.Flags & flag.FlagMask) != 0).View()
                << (id == TRegisterId::Z ? u", " : u" ");
        }
        Out.Fill(Text(Step.LoadsStReg ? TTextKey("Step.StRegLoaded") : TTextKey("Step.StRegKept")),
                 {Ascii(RegisterName(TRegisterId::StReg)).View()});
    }

    void Sequencer()
    {
        const TSequencerStep& seq = Step.Sequencer;
        const TSequencerCode& code = SequencerCodes[seq.Code];
        Out << code.Mnemonic << u": ";
        // The condition clause, met or not, is written only for sequencer codes that test a flag.
        if (code.Condition.Flag != 0)
            Out.Fill(Text("Step.Condition"),
                     {Ascii(RegisterName(TRegisterId::StReg)).View(), Ascii(FlagName(code.Condition.Flag)).View(),
                      Number(seq.ConditionBit).View()})
                << u", " << Text(seq.Taken ? TTextKey("Step.Met") : TTextKey("Step.NotMet")) << u", ";
        switch (seq.Branch.Stack) {
        case TStackAction::None:
            break;
        case TStackAction::Push:
            Out.Fill(Text("Step.Push"), {Number(seq.Pushed).View()}) << u", ";
            break;
        case TStackAction::Pop:
            Out.Fill(Text("Step.Pop"), {Number(seq.Popped).View()}) << u", ";
            break;
        case TStackAction::Top:
            Out.Fill(Text("Step.Top"), {Number(seq.Popped).View()}) << u", ";
            break;
        }
        // The sentence always ends with the address of the next word, whether it comes from the
        // next word or from a jump.
        const TTextKey next
            = seq.Branch.Address == TAddressSource::NextWord ? TTextKey("Step.Next") : TTextKey("Step.Jump");
        Out.Fill(Text(next), {Number(seq.Next).View()});
    }

    const TStepDescription& Step;
    TLanguage Language;
    // 512 characters leave room beyond the longest sentence, which is about 220.
    TPieces<512> Out;
};

}  // namespace

std::u16string StepSentence(const TStepDescription& step, TLanguage language)
{
    // Each call builds a fresh TSentence, so no state carries over between steps.
    return TSentence(step, language).Told();
}
