#include "StepSentence.h"

#include <string_view>

#include "FieldText.h"
#include "MachineRegisters.h"

namespace {

std::u16string Ascii(std::string_view text) { return {text.begin(), text.end()}; }

std::u16string Number(int value) { return Ascii(std::to_string(value)); }

// A 4-bit value as its field shows it.
std::u16string Binary(Byte value) { return Ascii(FieldText(value)); }

std::u16string RegisterName(TRegisterId id) { return Ascii(MachineRegister(id).Name); }

// The flag of a bit of Flags (and StReg).
std::u16string FlagName(Byte mask)
{
    for (const TMachineRegister& reg : MachineRegisters)
        if (reg.FlagMask == mask)
            return Ascii(reg.Name);
    return {};
}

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

    std::u16string Told() const
    {
        return FillText(Text("Step.Word"), {Number(Step.Word)}) + u": " + Destination() + u"; " + Flags() + u"; "
               + Sequencer();
    }

private:
    std::u16string_view Text(TTextKey key) const { return BenchText(key, Language); }

    std::u16string Ron(Byte number) const { return FillText(Text("Step.RON"), {Number(number)}); }

    std::u16string RQ() const { return std::u16string(Text("Label.PQ")); }

    std::u16string Operand(TOperand operand) const
    {
        switch (operand) {
        case TOperand::Zero:
            return u"0";
        case TOperand::D:
            return std::u16string(Text("Label.D"));
        case TOperand::RonA:
            return Ron(Step.Operands.A);
        case TOperand::RonB:
            return Ron(Step.Operands.B);
        case TOperand::RQ:
            return RQ();
        }
        return {};
    }

    // The ALU's function of the operands the source code chose.
    std::u16string Expression() const
    {
        const TOperandSource& source = OperandSources[Step.Operands.Code];
        return FillText(Text(FunctionTexts[Step.Alu.Code]),
                        {Operand(source.R), Operand(source.S), Number(Step.Alu.C0)});
    }

    // Where the result went: "RON(5) = RON(3) + RQ + 0 = 0110", a shifted one with its register's
    // new value and the kind of shift, the output when it is not the result.
    std::u16string Destination() const
    {
        const TDestinationStep& dest = Step.Destination;
        const TDestination& row = Destinations[dest.Code];
        const std::u16string result = Expression();
        if (!row.WritesRonB)
            return (row.WritesRQ ? RQ() : RegisterName(TRegisterId::VS1Out)) + u" = " + result + u" = "
                   + Binary(Step.Alu.F);
        const std::u16string ronB = Ron(Step.Operands.B);
        if (row.Shift == TShiftDirection::None) {
            std::u16string told = ronB + u" = " + result + u" = " + Binary(dest.RonB);
            if (row.Output == TOutput::RonA)
                told += u", " + RegisterName(TRegisterId::VS1Out) + u" = " + Ron(Step.Operands.A) + u" = "
                        + Binary(dest.VS1Out);
            return told;
        }
        const std::u16string by = row.Shift == TShiftDirection::Right ? u"/2" : u"*2";
        std::u16string told = ronB + u" = (" + result + u")" + by + u" = " + Binary(dest.RonB);
        if (row.WithRQ)
            told += u", " + RQ() + u" = " + RQ() + by + u" = " + Binary(dest.RQ);
        return told + u" (" + std::u16string(Text(ShiftTexts[dest.ShiftMode])) + u")";
    }

    std::u16string Flags() const
    {
        std::u16string told;
        for (const TRegisterId id : ToldFlags) {
            const TMachineRegister& flag = MachineRegister(id);
            told += Ascii(flag.Name) + u"=" + Number((Step.Alu.Flags & flag.FlagMask) != 0) + u" ";
        }
        told.back() = u',';
        const std::u16string stReg = RegisterName(TRegisterId::StReg);
        return told + u" " + FillText(Text(Step.LoadsStReg ? TTextKey("Step.StRegLoaded") : TTextKey("Step.StRegKept")), {stReg});
    }

    std::u16string Sequencer() const
    {
        const TSequencerStep& seq = Step.Sequencer;
        const TSequencerCode& code = SequencerCodes[seq.Code];
        std::u16string told = Ascii(code.Mnemonic) + u": ";
        if (code.Condition.Flag != 0)
            told += FillText(Text("Step.Condition"), {RegisterName(TRegisterId::StReg), FlagName(code.Condition.Flag),
                                                      Number(seq.ConditionBit)})
                    + u", " + std::u16string(Text(seq.Taken ? TTextKey("Step.Met") : TTextKey("Step.NotMet"))) + u", ";
        switch (seq.Branch.Stack) {
        case TStackAction::None:
            break;
        case TStackAction::Push:
            told += FillText(Text("Step.Push"), {Number(seq.Pushed)}) + u", ";
            break;
        case TStackAction::Pop:
            told += FillText(Text("Step.Pop"), {Number(seq.Popped)}) + u", ";
            break;
        case TStackAction::Top:
            told += FillText(Text("Step.Top"), {Number(seq.Popped)}) + u", ";
            break;
        }
        const TTextKey next = seq.Branch.Address == TAddressSource::NextWord ? TTextKey("Step.Next")
                                                                             : TTextKey("Step.Jump");
        return told + FillText(Text(next), {Number(seq.Next)});
    }

    const TStepDescription& Step;
    TLanguage Language;
};

}  // namespace

std::u16string StepSentence(const TStepDescription& step, TLanguage language)
{
    return TSentence(step, language).Told();
}
