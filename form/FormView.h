#pragma once
// What the form needs of a front end: the texts of its edit fields, the colour of a program row
// and the same told in words and by a cue beside it, the cue of a field the last step changed,
// the status line, the focus, the caption, and where a program's link goes. Fields are named as
// in the layout table
// (Edit1..Edit164, PCEdit, SPEdit ...).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "DataPath.h"

// A colour in the form 0x00BBGGRR.
using TColour = std::uint32_t;

// A program row's marker told by a shape beside the row, for a user who cannot tell its colour.
enum class TRowCue { None, JustExecuted, Next };

class IFormView {
public:
    virtual ~IFormView() = default;
    virtual std::u16string EditText(std::string_view field) const = 0;
    virtual void SetEditText(std::string_view field, const std::u16string& text) = 0;
    // Paints the eight program fields of row `word` (0..15); nothing gives them back the colour
    // of an edit field.
    virtual void SetRowColour(int word, std::optional<TColour> colour) = 0;
    // Gives the eight program fields of row `word` (0..15) the accessible description that tells
    // what its colour shows (empty: nothing), for a user who cannot see the colour.
    virtual void SetRowDescription(int word, std::u16string_view description) = 0;
    // Shows the marker of row `word` (0..15) by its cue beside the row, whatever the colours.
    virtual void SetRowCue(int word, TRowCue cue) = 0;
    // Shows that the last step changed the field's value by a cue that is not a colour, and
    // tells it in the field's accessible description; an empty description takes both away.
    virtual void SetChanged(std::string_view field, std::u16string_view description) = 0;
    // Shows the text in the status line under the bench, and has a screen reader read it at
    // once, even when it is the text the line already shows; the focus stays where it is.
    virtual void SetStatus(const std::u16string& text) = 0;
    // The object name of the control that has the focus in the window (a field, button or grid
    // of the layout table), empty when none of them has it.
    virtual std::string FocusedControl() const = 0;
    // Gives the field the focus, its whole text selected.
    virtual void FocusField(std::string_view field) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    // Puts the front end's address with a program's link after its "#" (link: "rom=...") where
    // the user can paste it: true when it is on the clipboard, false when it was shown to copy
    // by hand. Only the page has an address to link to and the command that calls this
    // (mnuCopyLink); the window keeps this default, which does nothing.
    virtual bool CopyLink([[maybe_unused]] std::string_view link) { return false; }
    // The history view: open it (and give it the focus), and the history's rows changed or the
    // bench moved to another of them (`rows` rows, 0 the start; `shown` the one the bench shows).
    // A view asks the form for the rows it shows (TForm1::HistoryRow) and hands a row chosen to
    // TForm1::ChooseHistoryRow.
    virtual void ShowHistory() {}
    virtual void HistoryChanged([[maybe_unused]] std::size_t rows, [[maybe_unused]] std::size_t shown) {}
    // The picture of the data path: shows it (opened by mnuDataPath, kept open until the user
    // closes it), and draws on it what the last step lit, with the step's sentence as its
    // description (empty before any step). The form hands the marks over after every step and
    // whenever it forgets the last one, whether the picture is shown or not.
    virtual void OpenPath() {}
    virtual void ShowPath([[maybe_unused]] const TPathMarks& marks, [[maybe_unused]] std::u16string_view sentence) {}
};
