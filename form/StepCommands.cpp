// The three buttons: load the panels, step one microinstruction, reset; and the row marker that
// paints the word just executed light green and the word to execute next yellow, and says so in
// the rows' accessible descriptions and by the cues beside them.

#include <string>

#include "Catalogue.h"
#include "TForm1.h"

// Button5, one step: takes the panels first when they have not been taken since the last reset.
// Loaded is set only once the load has succeeded, so a failing field is read (and reported) again
// at the next press instead of stepping a partly loaded machine.
void TForm1::Button5Click()
{
    if (!Loaded) {
        LoadAll();
        Loaded = true;
        MachineReplaced();
    }
    test();
}

// Button3, the reset: the stack and program fields keep their texts (the trainer's own), so
// the next load reads the old stack back.
void TForm1::Button3Click()
{
    ResetRegisters(Machine);
    ShowSign();
    ShowRON();
    Loaded = false;
    PrevPC = 0;
    ReSetMarker();
    MachineReplaced();
    SetStatus(std::u16string(BenchText("Status.Reset")));
}

// Button2, the load. The document becomes "loaded, never saved" from any
// state, also when it was bound to a file (the trainer's own).
void TForm1::Button2Click()
{
    LoadAll();
    Loaded = true;
    FileState = PanelsLoaded;
    MachineReplaced();
    const std::string next = std::to_string(Machine.PC & 15);
    SetStatus(FillText(BenchText("Status.Load"), {std::u16string(next.begin(), next.end())}));
}

// The step is described before it is taken, from the record it starts from, and recorded in
// the history.
void TForm1::test()
{
    const TMachineState before = Machine;
    const TStepDescription step = DescribeStep(Machine);
    RecordStep(before, step);
    PrevPC = Machine.PC;
    StepMachine(Machine);
    ShowStep(step);
    HistoryMoved();
}

std::u16string_view TForm1::PrevPCDescription() { return BenchText("Marker.JustExecuted"); }

std::u16string_view TForm1::CurrentDescription() { return BenchText("Marker.Next"); }

void TForm1::SetMarker()
{
    ReSetMarker();
    PaintRow(PrevPC, PrevPCColour, PrevPCDescription(), TRowCue::JustExecuted);
    PaintRow(Machine.PC, CurrentColour, CurrentDescription(), TRowCue::Next);
    Marked = TMarkedRows{PrevPC, Machine.PC};
}

void TForm1::ReSetMarker()
{
    for (int word = 0; word < 16; ++word)
        PaintRow(word, std::nullopt, {}, TRowCue::None);
    Marked.reset();
}

void TForm1::PaintRow(int word, std::optional<TColour> colour, std::u16string_view description, TRowCue cue)
{
    if (word >= 0 && word <= 15) {
        View.SetRowColour(word, colour);
        View.SetRowDescription(word, description);
        View.SetRowCue(word, cue);
    }
}
