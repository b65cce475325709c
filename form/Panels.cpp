// The panels: the control tables and the transfer between the fields and the machine state.
// A show writes a field's whole text; a load converts one field and stores its byte at once, so a
// failing field leaves every byte before it loaded and every byte from it on unchanged.

#include <string>
#include <string_view>
#include <utility>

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
void TForm1::ShowFlags()
{
    const Byte flags = Machine.Flags;
    const std::pair<std::string_view, int> fields[] = {
        {"C4FlagEdit", (flags >> 3) & 1}, {"OVRFlagEdit", (flags >> 2) & 1}, {"F3FlagEdit", (flags >> 1) & 1},
        {"ZFlagEdit", flags & 1},         {"PFlagEdit", flags & FlagP},      {"GFlagEdit", flags >> 5},
        {"C4StRegEdit", flags & FlagC4},  {"OVRStRegEdit", flags & FlagOVR}, {"F3StRegEdit", flags & FlagF3},
        {"ZStRegEdit", flags & FlagZ},
    };
    for (const auto& [field, value] : fields)
        View.SetEditText(field, Decimal(value));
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

void TForm1::ReadProgramFields(TMicroWord* words) const
{
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            WordBytes(words[word])[byte] = StrToBy(View.EditText(ProgEdits[8 * word + byte]));
}

void TForm1::LoadProgMem() { ReadProgramFields(Machine.ProgMem); }

TMachineState TForm1::PanelProgram() const
{
    TMachineState program;
    InitMachine(program);
    ReadProgramFields(program.ProgMem);
    return program;
}

void TForm1::LoadStackMem()
{
    for (int slot = 0; slot < 4; ++slot)
        Machine.Stack[slot] = StrToBy(View.EditText(StackEdits[slot]));
}

void TForm1::LoadRON()
{
    for (int i = 0; i < 16; ++i)
        Machine.RON[i] = StrToBy(View.EditText(RONEdits[i]));
}

void TForm1::LoadSign()
{
    Machine.SP = StrToBy(View.EditText("SPEdit"));
    Machine.PC = StrToBy(View.EditText("PCEdit"));
    Machine.RQ = StrToBy(View.EditText("RQEdit"));
    Machine.Flags = StrToBy(View.EditText("FlagsEdit"));
    Machine.VS1Out = StrToBy(View.EditText("VS1OutEdit"));
    Machine.VU1Out = StrToBy(View.EditText("VU1OutEdit"));
    Machine.StReg = StrToBy(View.EditText("StRegEdit"));
}

void TForm1::LoadAll()
{
    LoadProgMem();
    LoadStackMem();
    LoadRON();
    LoadSign();
    ShowCommands();
}
