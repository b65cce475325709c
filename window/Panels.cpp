// The panels: the control tables and the transfer between the fields and the machine state.
// A show writes a field's whole text; a load converts one field and stores its byte at once, so a
// failing field leaves every byte before it loaded and every byte from it on unchanged.

#include <QLineEdit>
#include <utility>

#include "Cp1251.h"
#include "TForm1.h"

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
        ProgEdits[8 * word + byte] = Edit[8 * word + byte];
}

void TForm1::InitEditStack()
{
    for (int slot = 0; slot < 4; ++slot)
        StackEdits[slot] = Edit[FirstStackEdit - 1 + slot];
}

void TForm1::InitRONEdit()
{
    for (int i = 0; i < 16; ++i)
        RONEdits[i] = Edit[FirstRONEdit - 1 + i];
}

namespace {

// The bytes of a word in stored order: D, B, A, CO, M0, M1, CA, AR.
Byte* WordBytes(TMicroWord& word) { return reinterpret_cast<Byte*>(&word); }

}  // namespace

void TForm1::ShowProgMem()
{
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            ProgEdits[8 * word + byte]->setText(ByToStr(WordBytes(Machine.ProgMem[word])[byte]));
}

void TForm1::ShowStackMem()
{
    for (int slot = 0; slot < 4; ++slot)
        StackEdits[slot]->setText(ByToStr(Machine.Stack[slot]));
}

void TForm1::ShowRON()
{
    for (int i = 0; i < 16; ++i)
        RONEdits[i]->setText(ByToStr(Machine.RON[i]));
}

void TForm1::ShowSign()
{
    SPEdit->setText(ByToStr(Machine.SP));
    PCEdit->setText(ByToStr(Machine.PC));
    RQEdit->setText(ByToStr(Machine.RQ));
    FlagsEdit->setText(ByToStr(Machine.Flags));
    StRegEdit->setText(ByToStr(Machine.StReg));
    VS1OutEdit->setText(ByToStr(Machine.VS1Out));
    VU1OutEdit->setText(ByToStr(Machine.VU1Out));
    ShowFlags();
}

// Parts of Flags as decimal numbers; none of them reads StReg.
void TForm1::ShowFlags()
{
    const Byte flags = Machine.Flags;
    const std::pair<QLineEdit*, int> fields[] = {
        {C4FlagEdit, (flags >> 3) & 1}, {OVRFlagEdit, (flags >> 2) & 1}, {F3FlagEdit, (flags >> 1) & 1},
        {ZFlagEdit, flags & 1},         {PFlagEdit, flags & FlagP},     {GFlagEdit, flags >> 5},
        {C4StRegEdit, flags & FlagC4},  {OVRStRegEdit, flags & FlagOVR}, {F3StRegEdit, flags & FlagF3},
        {ZStRegEdit, flags & FlagZ},
    };
    for (const auto& [field, value] : fields)
        field->setText(QString::number(value));
}

void TForm1::ShowCommands()
{
    for (int word = 0; word < 16; ++word)
        Edit[FirstDecodeEdit - 1 + word]->setText(QString::fromStdU16String(DecodeCp1251(DecodeCommand(Machine, word).View())));
}

void TForm1::ShowAll()
{
    ShowProgMem();
    ShowStackMem();
    ShowRON();
    ShowSign();
}

void TForm1::LoadProgMem()
{
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            WordBytes(Machine.ProgMem[word])[byte] = StrToBy(ProgEdits[8 * word + byte]->text());
}

void TForm1::LoadStackMem()
{
    for (int slot = 0; slot < 4; ++slot)
        Machine.Stack[slot] = StrToBy(StackEdits[slot]->text());
}

void TForm1::LoadRON()
{
    for (int i = 0; i < 16; ++i)
        Machine.RON[i] = StrToBy(RONEdits[i]->text());
}

void TForm1::LoadSign()
{
    Machine.SP = StrToBy(SPEdit->text());
    Machine.PC = StrToBy(PCEdit->text());
    Machine.RQ = StrToBy(RQEdit->text());
    Machine.Flags = StrToBy(FlagsEdit->text());
    Machine.VS1Out = StrToBy(VS1OutEdit->text());
    Machine.VU1Out = StrToBy(VU1OutEdit->text());
    Machine.StReg = StrToBy(StRegEdit->text());
}

void TForm1::LoadAll()
{
    LoadProgMem();
    LoadStackMem();
    LoadRON();
    LoadSign();
    ShowCommands();
}
