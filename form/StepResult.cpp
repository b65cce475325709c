// What a step shows beyond the trainer's bench: the fields whose values it changed, marked by a
// cue that is not a colour and told in their accessible descriptions, and the step in words in
// the status line.

#include <algorithm>
#include <cstddef>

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
    const std::u16string sentence = StepSentence(step, BenchLanguage());
    View.ShowPath(StepPath(step, Machine), sentence);
    SetStatus(sentence);
}

// A field counts as changed when the text it shows has changed: a byte whose bits 4 to 7 alone
// changed, or a change of Flags that a flag field does not show, marks nothing. A field marked
// by the step before and by this one stays marked, without being unmarked in between. Nothing
// here allocates (the page's code grows with every string a step would make).
void TForm1::ShowChanges(const TStepDescription& step)
{
    std::array<std::string_view, MaxChangedFields> changed{};
    std::size_t count = 0;
    const auto note = [&changed, &count](std::string_view field, bool differs) {
        if (differs && count < changed.size())
            changed[count++] = field;
    };
    for (const TByteChange& change : ChangedBytes(step)) {
        const bool shown = (change.Before & 15) != (change.After & 15);  // the four digits of its field
        const std::size_t offset = change.Offset;
        if (offset >= offsetof(TMachineState, Stack) && offset < offsetof(TMachineState, RON))
            note(StackEdits[offset - offsetof(TMachineState, Stack)], shown);
        else if (offset >= offsetof(TMachineState, RON) && offset < offsetof(TMachineState, SP))
            note(RONEdits[offset - offsetof(TMachineState, RON)], shown);
        for (const TRegisterField& field : RegisterFields)
            if (field.Offset == offset)
                note(field.Field, shown);
        if (offset == offsetof(TMachineState, Flags)) {
            const std::array<TFlagField, 10> before = FlagFields(change.Before);
            const std::array<TFlagField, 10> after = FlagFields(change.After);
            for (std::size_t i = 0; i < after.size(); ++i)
                note(after[i].Field, before[i].Value != after[i].Value);
        }
    }
    const auto first = changed.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(count);
    for (std::size_t i = 0; i < ChangedCount; ++i)
        if (std::find(first, last, ChangedFields[i]) == last)
            View.SetChanged(ChangedFields[i], {});
    for (std::size_t i = 0; i < count; ++i)
        View.SetChanged(changed[i], ChangedDescription());
    ChangedFields = changed;
    ChangedCount = count;
}

void TForm1::ForgetStep()
{
    for (std::size_t i = 0; i < ChangedCount; ++i)
        View.SetChanged(ChangedFields[i], {});
    ChangedCount = 0;
    LastStep.reset();
    View.ShowPath(RestingPath(Machine), {});
}

void TForm1::mnuDataPathClick()
{
    View.OpenPath();
    View.ShowPath(CurrentPath(), LastStep ? StepSentence(*LastStep, BenchLanguage()) : std::u16string());
}

TPathMarks TForm1::CurrentPath() const { return LastStep ? StepPath(*LastStep, Machine) : RestingPath(Machine); }

void TForm1::SetStatus(const std::u16string& text) { View.SetStatus(text); }
