#pragma once
// Every modal interaction of the form goes through this interface: the confirmation prompt, the
// open and save dialogs, the error box, the box that tells what an example does, the box of a
// lab's results, the box of keys and the box that asks for a word. Each front end plugs in its
// own; tests plug in a scripted one. Texts are plain text, never markup.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TAnswer { Yes, No, Cancel };

// One row of the box of keys: a key as the box names it, and what it does.
struct TKeyHelp {
    std::u16string_view Key;
    std::u16string_view Help;
};

// The settings of one file dialog (OpenDialog1, SaveDialog1, SaveDialog2).
struct TFileDialog {
    enum class TKind { Open, Save };
    std::string_view Name;  // the dialog's own name, which a front end shows it by
    TKind Kind;
    std::u16string Filter;      // "description|pattern"
    std::u16string DefaultExt;  // added to a chosen name that has no extension
    std::u16string InitialDir;
    std::u16string FileName;  // the name the dialog proposes; empty for none
};

// A lab's cases run on the program in the panel, as its box shows them: the box's title, the
// lab's title over a table with its column headings and one row a case students may see, and
// the lines under it. A hidden case has no row: it is only counted there.
struct TLabResults {
    std::u16string Title;
    std::u16string Heading;
    std::vector<std::u16string> Columns;
    std::vector<std::vector<std::u16string>> Rows;  // a cell a column
    std::vector<std::u16string> Summary;
};

class IModalDialogs {
public:
    virtual ~IModalDialogs() = default;
    // The "Confirm" box: question icon, Yes (default), No, Cancel; Esc and close answer Cancel.
    virtual TAnswer Confirm(const std::u16string& text) = 0;
    // The chosen file name, or nothing when the user cancels.
    virtual std::optional<std::u16string> Execute(const TFileDialog& dialog) = 0;
    // The error box titled with the application title, error icon, OK.
    virtual void ShowError(const std::u16string& message) = 0;
    // A box that tells something: its title, the text, an information icon, OK.
    virtual void Inform(const std::u16string& title, const std::u16string& text) = 0;
    // The box of a lab's results, with OK (also Esc); the table can be read cell by cell from
    // the keyboard.
    virtual void ShowLabResults(const TLabResults& results) = 0;
    // The box of keys: every key in a row with what it does, and OK (also Esc).
    virtual void ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys) = 0;
    // A box that asks for one line of text under `label`, with OK and Cancel: the text typed,
    // or nothing when the user cancels (also Esc).
    virtual std::optional<std::u16string> AskText(const std::u16string& title, const std::u16string& label) = 0;
};
