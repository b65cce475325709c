// What a step shows beyond the trainer's bench: the fields whose values it changed, marked by a
// cue that is not a colour and told in their accessible descriptions, and the step in words in
// the status line.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Catalogue.h"
#include "StepSentence.h"
#include "TForm1.h"

namespace {

// The one-byte registers, each shown in one field as four binary digits (ShowSign).
struct TRegisterField {
    std::size_t Offset;
    std::string_view Field;
};

constexpr TRegisterField RegisterFields[] = {
    {offsetof(TMachineState, SP), "SPEdit"},         {offsetof(TMachineState, PC), "PCEdit"},
    {offsetof(TMachineState, RQ), "RQEdit"},         {offsetof(TMachineState, Flags), "FlagsEdit"},
    {offsetof(TMachineState, VS1Out), "VS1OutEdit"}, {offsetof(TMachineState, VU1Out), "VU1OutEdit"},
    {offsetof(TMachineState, StReg), "StRegEdit"},
};

}  // namespace

std::u16string_view TForm1::ChangedDescription() { return BenchText("Changed"); }

void TForm1::ShowStep(const TStepDescription& step)
{
    LastStep = step;
    SetMarker();
    ShowAll();
    ShowChanges(step);
    SetStatus(StepSentence(step, BenchLanguage()));
}

// A field counts as changed when the text it shows has changed: a byte whose bits 4 to 7 alone
// changed, or a change of Flags that a flag field does not show, marks nothing. A field marked
// by the step before and by this one stays marked, without being unmarked in between.
void TForm1::ShowChanges(const TStepDescription& step)
{
    std::vector<std::string_view> changed;
    const auto note = [&changed](std::string_view field, bool differs) {
        if (differs)
            changed.push_back(field);
    };
    for (const TByteChange& change : ChangedBytes(step)) {
        const bool shown = ByToStr(change.Before) != ByToStr(change.After);
        const std::size_t offset = change.Offset;
        if (offset >= offsetof(TMachineState, Stack) && offset < offsetof(TMachineState, RON))
            note(StackEdits[offset - offsetof(TMachineState, Stack)], shown);
        else if (offset >= offsetof(TMachineState, RON) && offset < offsetof(TMachineState, SP))
            note(RONEdits[offset - offsetof(TMachineState, RON)], shown);
        for (const TRegisterField& field : RegisterFields)
            if (field.Offset == offset)
                note(field.Field, shown);
        if (offset == offsetof(TMachineState, Flags)) {
            const auto before = FlagTexts(change.Before);
            const auto after = FlagTexts(change.After);
            for (std::size_t i = 0; i < after.size(); ++i)
                note(after[i].Field, before[i].Text != after[i].Text);
        }
    }
    for (const std::string_view field : ChangedFields)
        if (std::find(changed.begin(), changed.end(), field) == changed.end())
            View.SetChanged(field, {});
    for (const std::string_view field : changed)
        View.SetChanged(field, ChangedDescription());
    ChangedFields = std::move(changed);
}

void TForm1::ForgetStep()
{
    for (const std::string_view field : ChangedFields)
        View.SetChanged(field, {});
    ChangedFields.clear();
    LastStep.reset();
}

void TForm1::SetStatus(const std::u16string& text) { View.SetStatus(text); }
