// The panels: the control tables and the transfer between the fields and the machine state.
// A show writes a field's whole text; a load converts one field and stores its byte at once, so a
// failing field leaves every byte before it loaded and every byte from it on unchanged.

#include <string>
#include <string_view>

#include "Layout.h"
#include "TForm1.h"
#include "TextCodec.h"

void TForm1::InitAll()
{
    for (int word = 0; word < 16; ++word)
        InitEdit(word);
    InitEditStack();
    InitRONEdit();
}

void TForm1::InitEdit(int word)
{
    for (int byte = 0; byte < 8; ++byte)
        ProgEdits[8 * word + byte] = EditName(ProgramEdit(word, byte));
}

void TForm1::InitEditStack()
{
    for (int slot = 0; slot < 4; ++slot)
        StackEdits[slot] = EditName(FirstStackEdit + slot);
}

void TForm1::InitRONEdit()
{
    for (int i = 0; i < 16; ++i)
        RONEdits[i] = EditName(FirstRONEdit + i);
}

namespace {

// The bytes of a word in stored order: D, B, A, CO, M0, M1, CA, AR.
Byte* WordBytes(TMicroWord& word) { return reinterpret_cast<Byte*>(&word); }

std::u16string Decimal(int value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

}  // namespace

void TForm1::ShowProgMem()
{
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            View.SetEditText(ProgEdits[8 * word + byte], ByToStr(WordBytes(Machine.ProgMem[word])[byte]));
}

void TForm1::ShowStackMem()
{
    for (int slot = 0; slot < 4; ++slot)
        View.SetEditText(StackEdits[slot], ByToStr(Machine.Stack[slot]));
}

void TForm1::ShowRON()
{
    for (int i = 0; i < 16; ++i)
        View.SetEditText(RONEdits[i], ByToStr(Machine.RON[i]));
}

void TForm1::ShowSign()
{
    View.SetEditText("SPEdit", ByToStr(Machine.SP));
    View.SetEditText("PCEdit", ByToStr(Machine.PC));
    View.SetEditText("RQEdit", ByToStr(Machine.RQ));
    View.SetEditText("FlagsEdit", ByToStr(Machine.Flags));
    View.SetEditText("StRegEdit", ByToStr(Machine.StReg));
    View.SetEditText("VS1OutEdit", ByToStr(Machine.VS1Out));
    View.SetEditText("VU1OutEdit", ByToStr(Machine.VU1Out));
    ShowFlags();
}

// Parts of Flags as decimal numbers, as the trainer shows them: P as Flags AND 16 ("16"), G as
// Flags >> 5 (up to "7" with bits 6 and 7 set), and the StReg row as Flags masked ("8", "4", "2",
// "1"); none of them reads StReg, and no load reads them back.
std::array<TForm1::TFlagField, 10> TForm1::FlagFields(Byte flags)
{
    return {{
        {"C4FlagEdit", (flags >> 3) & 1},
        {"OVRFlagEdit", (flags >> 2) & 1},
        {"F3FlagEdit", (flags >> 1) & 1},
        {"ZFlagEdit", flags & 1},
        {"PFlagEdit", flags & FlagP},
        {"GFlagEdit", flags >> 5},
        {"C4StRegEdit", flags & FlagC4},
        {"OVRStRegEdit", flags & FlagOVR},
        {"F3StRegEdit", flags & FlagF3},
        {"ZStRegEdit", flags & FlagZ},
    }};
}

void TForm1::ShowFlags()
{
    for (const TFlagField& field : FlagFields(Machine.Flags))
        View.SetEditText(field.Field, Decimal(field.Value));
}

void TForm1::ShowCommands()
{
    for (int word = 0; word < 16; ++word)
        View.SetEditText(EditName(FirstDecodeEdit + word), DecodeCp1251(DecodeCommand(Machine, word).View()));
}

// The decode lines are left as they are (the trainer's own): only LoadAll rewrites them.
void TForm1::ShowAll()
{
    ShowProgMem();
    ShowStackMem();
    ShowRON();
    ShowSign();
}

Byte TForm1::ReadField(std::string_view field)
{
    ConvertingField = field;
    const Byte value = StrToBy(View.EditText(field));
    ConvertingField = {};
    return value;
}

void TForm1::ReadProgramFields(TMicroWord* words)
{
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            WordBytes(words[word])[byte] = ReadField(ProgEdits[8 * word + byte]);
}

void TForm1::LoadProgMem() { ReadProgramFields(Machine.ProgMem); }

TMachineState TForm1::PanelProgram()
{
    TMachineState program;
    InitMachine(program);
    ReadProgramFields(program.ProgMem);
    return program;
}

void TForm1::LoadStackMem()
{
    for (int slot = 0; slot < 4; ++slot)
        Machine.Stack[slot] = ReadField(StackEdits[slot]);
}

void TForm1::LoadRON()
{
    for (int i = 0; i < 16; ++i)
        Machine.RON[i] = ReadField(RONEdits[i]);
}

void TForm1::LoadSign()
{
    Machine.SP = ReadField("SPEdit");
    Machine.PC = ReadField("PCEdit");
    Machine.RQ = ReadField("RQEdit");
    Machine.Flags = ReadField("FlagsEdit");
    Machine.VS1Out = ReadField("VS1OutEdit");
    Machine.VU1Out = ReadField("VU1OutEdit");
    Machine.StReg = ReadField("StRegEdit");
}

void TForm1::LoadAll()
{
    LoadProgMem();
    LoadStackMem();
    LoadRON();
    LoadSign();
    ShowCommands();
}
