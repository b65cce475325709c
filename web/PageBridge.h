#pragma once
// The module's side of the bridge to the page: every call into the page's JavaScript is made
// here (the page's side is page/bridge.js). Texts cross as UTF-16.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "FormView.h"
#include "ModalDialogs.h"

namespace PageBridge {

std::u16string EditText(std::string_view field);
void SetEditText(std::string_view field, const std::u16string& text);
// Paints a field in 0x00BBGGRR; nothing gives it back its own background.
void SetFieldColour(std::string_view field, std::optional<TColour> colour);
// Gives a field the accessible description `description`; an empty one takes it away.
void SetFieldDescription(std::string_view field, std::u16string_view description);
// Shows the cue beside program row `word`: 0 none, 1 the word just executed, 2 the next.
void SetRowCue(int word, int cue);
// Shows that the last step changed the field, with the description that says so (empty: not).
void SetChanged(std::string_view field, std::u16string_view description);
// The status line, which the page's live region has a screen reader read.
void SetStatus(const std::u16string& text);
// The id of the control of the bench that has the focus, empty for none.
std::string FocusedControl();
// Gives the field the focus, its text selected.
void FocusField(std::string_view field);
void SetCaption(const std::u16string& caption);
// The picture of the data path: shown; and what a step lit on it, as PathCode writes it, with
// the step's sentence.
void OpenPath();
void ShowPath(std::string_view code, std::u16string_view sentence);

// The confirmation box; the value of the button that answered it ("Yes", "No", "Cancel"),
// empty when Esc or the close button did.
std::u16string Confirm(const std::u16string& text);
// Shows the dialog of the form named dialog.Name; the chosen name, or nothing when cancelled.
std::optional<std::u16string> Execute(const TFileDialog& dialog);
void ShowError(const std::u16string& message);
// The information box titled `title`.
void Inform(const std::u16string& title, const std::u16string& text);
// The box of a lab's results; returns once it is closed.
void ShowLabResults(const TLabResults& results);
// Puts the page's address with the program's link after its "#" on the clipboard (true), or
// shows it in a box to copy by hand where the browser refuses (false); returns once it is done.
bool CopyLink(std::string_view link);
// The box of keys: each key with what it does, one after the other.
void ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys);
// The box that asks for one line of text; nothing when cancelled.
std::optional<std::u16string> AskText(const std::u16string& title, const std::u16string& label);

// The size to fetch a file whole with: a lab file is read whole.
inline constexpr int WholeFile = 0x7FFFFFFF;
// Copies the first `size` bytes of the file the open dialog chose into the module's file
// system as `name`; false when the browser refused to read it.
bool Fetch(const std::u16string& name, int size);
// The file the open dialog chose is now the document's file.
void BindOpened();
// Hands over the file `name` of the document that the file layer has just written: to the
// choice of this command's save dialog, which then becomes the document's file, or else to the
// file the document is bound to, or as a download. Where the document's file may not be
// written, the page asks for a name with nameDialog and downloads it. False when the browser
// refused the write.
bool DeliverDocument(const std::u16string& name, const TFileDialog& nameDialog);
// Hands over the file `name` to the choice of this command's save dialog (or as a download);
// it never becomes the document's file. False when the browser refused the write.
bool DeliverChosen(const std::u16string& name);

// The history view: open it; the history has `rows` rows, the bench shows row `shown`. The page
// asks for rows (VentrikHistoryRow) once the command is over.
void ShowHistory();
void HistoryChanged(std::size_t rows, std::size_t shown);

// The window closed: the page ends the session.
void End();

}  // namespace PageBridge
