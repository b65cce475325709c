// The history of the run on the bench: the one place where a command that replaces the machine
// starts it afresh, the step back, a row of the history view made when asked for, the bench
// taken to a row, shown as it was shown after that step, and the run compared with a reference.

#include <cstring>
#include <string>

#include "Catalogue.h"
#include "FileDialogs.h"
#include "HostText.h"
#include "Layout.h"
#include "RunComparison.h"
#include "StepSentence.h"
#include "TForm1.h"

namespace {

std::u16string Number(std::size_t value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

bool SameRecord(const TMachineState& x, const TMachineState& y) { return std::memcmp(&x, &y, sizeof x) == 0; }

}  // namespace

void TForm1::MachineReplaced()
{
    ForgetStep();
    StartHistory();
    HistoryMoved();
}

void TForm1::StartHistory()
{
    History.Start(Machine);
    StartPrevPC = PrevPC;
    StartMarked = Marked;
    StartTexts.clear();
    for (const TControl& control : Controls())
        if (control.Kind == TControlKind::Edit)
            StartTexts.emplace_back(control.Name, View.EditText(control.Name));
}

void TForm1::RecordStep(const TMachineState& before, const TStepDescription& step)
{
    if (!History.Started() || !SameRecord(History.Current(), before))
        StartHistory();
    History.Record(ChangedBytes(step));
}

std::size_t TForm1::HistoryRows() const { return History.Started() ? History.Count() + 1 : 0; }

std::size_t TForm1::HistoryRowShown() const { return History.Position(); }

TForm1::THistoryRow TForm1::HistoryRow(std::size_t row) const
{
    if (row == 0)
        return {Number(0), {}, std::u16string(BenchText("History.Start"))};
    const TStepDescription step = DescribeStep(History.RecordAfter(row - 1));
    return {Number(row), Number(step.Word), StepSentence(step, BenchLanguage())};
}

void TForm1::mnuStepBackClick()
{
    if (!History.Back()) {
        SetStatus(std::u16string(BenchText("Status.NoStepBack")));
        return;
    }
    ShowHistoryPosition();
}

void TForm1::mnuHistoryClick() { View.ShowHistory(); }

void TForm1::GoToHistoryRow(std::size_t row)
{
    if (!History.Started())
        return;
    History.GoTo(row);
    ShowHistoryPosition();
}

bool TForm1::ChooseHistoryRow(std::size_t row)
{
    return Guarded([this, row] { GoToHistoryRow(row); });
}

// After a step, as the step showed it (ShowStep, with PrevPC the word it executed); at the start,
// as the command that replaced the machine left the bench: its fields, its marker, no field
// marked as changed.
void TForm1::ShowHistoryPosition()
{
    Machine = History.Current();
    if (History.Position() > 0) {
        const TMachineState before = History.BeforeCurrent();
        PrevPC = before.PC;
        ShowStep(DescribeStep(before));
    } else {
        PrevPC = StartPrevPC;
        for (const auto& [field, text] : StartTexts)
            View.SetEditText(field, text);
        ReSetMarker();
        if (StartMarked) {
            PaintRow(StartMarked->JustExecuted, PrevPCColour, PrevPCDescription(), TRowCue::JustExecuted);
            PaintRow(StartMarked->Next, CurrentColour, CurrentDescription(), TRowCue::Next);
            Marked = StartMarked;
        }
        ForgetStep();
        SetStatus(FillText(BenchText("Status.HistoryStart"), {Number(Machine.PC & 15)}));
    }
    HistoryMoved();
}

void TForm1::HistoryMoved() { View.HistoryChanged(HistoryRows(), HistoryRowShown()); }

// The reference is run from the record the run started from, with its own program; the panel's
// program is the one the history holds (it is not read again: a step does not read it either).
void TForm1::mnuCompareClick()
{
    if (!Loaded) {
        LoadAll();
        Loaded = true;
        MachineReplaced();
    }
    if (!History.Started() || !SameRecord(History.Current(), Machine))
        StartHistory();
    const std::optional<std::u16string> chosen = RunDialog(Dialogs, CompareDialog, u"c:\\");
    if (!chosen)
        return;
    TMachineState program;
    Files.LoadReference(program, *chosen);
    const TMachineState& start = History.StartRecord();
    TMachineState reference = start;
    std::memcpy(reference.ProgMem, program.ProgMem, sizeof reference.ProgMem);
    const TRunComparison comparison = CompareRuns(reference, start, {DefaultHaltLimit, true});
    if (!comparison.Difference) {
        SetStatus(FillText(BenchText("Status.CompareSame"), {NamePart(*chosen), Number(static_cast<std::size_t>(comparison.Steps))}));
        return;
    }
    const auto step = static_cast<std::size_t>(comparison.Difference->Step);
    History.GoTo(History.Count());
    TMachineState record = History.Current();
    while (History.Count() < step) {
        const TStepDescription described = DescribeStep(record);
        StepMachine(record);
        History.Record(ChangedBytes(described));
    }
    History.GoTo(step);
    ShowHistoryPosition();
    View.ShowHistory();
    const TFieldDifferences differences
        = DifferingFields(comparison.Difference->ReferenceAfter, comparison.Difference->CandidateAfter);
    std::u16string fields;
    for (const TFieldDifference& field : Fields(differences)) {
        if (!fields.empty())
            fields += u"; ";
        const std::string name(field.Register->Name);
        const std::string candidate = RegisterText(*field.Register, field.Candidate);
        const std::string reference = RegisterText(*field.Register, field.Reference);
        fields += FillText(BenchText("Compare.Field"), {Utf16(name), Utf16(candidate), Utf16(reference)});
    }
    SetStatus(FillText(BenchText("Status.CompareDiffers"), {NamePart(*chosen), Number(step), fields}));
}
