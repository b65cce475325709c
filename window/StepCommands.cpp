// The three buttons: load the panels, step one microinstruction, reset; and the row marker that
// paints the word just executed light green and the word to execute next yellow.

#include <QApplication>
#include <QLineEdit>
#include <cstdint>

#include "TForm1.h"

namespace {

// Colours in the form 0x00BBGGRR.
constexpr std::uint32_t PrevPCColour = 0xC0DCC0;   // light green
constexpr std::uint32_t CurrentColour = 0x00FFFF;  // yellow

QColor FromBgr(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

// "Выполнить команды": takes the panels first when they have not been taken since the last reset.
// Loaded is set only once the load has succeeded, so a failing field is read (and reported) again
// at the next press instead of stepping a partly loaded machine.
void TForm1::Button5Click()
{
    if (!Loaded) {
        LoadAll();
        Loaded = true;
    }
    test();
}

// "Сброс регистр. и флаг.": the stack and program fields keep their texts.
void TForm1::Button3Click()
{
    ResetRegisters(Machine);
    ShowSign();
    ShowRON();
    Loaded = false;
    PrevPC = 0;
    ReSetMarker();
}

// "Загрузить комады".
void TForm1::Button2Click()
{
    LoadAll();
    Loaded = true;
    FileState = PanelsLoaded;
}

void TForm1::test()
{
    PrevPC = Machine.PC;
    StepMachine(Machine);
    SetMarker();
    ShowAll();
}

void TForm1::SetMarker()
{
    ReSetMarker();
    PaintRow(PrevPC, FromBgr(PrevPCColour));
    PaintRow(Machine.PC, FromBgr(CurrentColour));
}

void TForm1::ReSetMarker()
{
    for (int word = 0; word < 16; ++word)
        PaintRow(word, QApplication::palette(ProgEdits[8 * word]).color(QPalette::Base));
}

void TForm1::PaintRow(int word, const QColor& colour)
{
    if (word < 0 || word > 15)
        return;
    for (int byte = 0; byte < 8; ++byte) {
        QLineEdit* cell = ProgEdits[8 * word + byte];
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Base, colour);
        cell->setPalette(palette);
    }
}
