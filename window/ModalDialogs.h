#pragma once
// Every modal interaction of the window goes through this interface: the confirmation prompt,
// the open and save dialogs and the error box. The program plugs in QtModalDialogs; tests plug
// in a scripted one. Every text is shown as plain text, never read as markup.

#include <QString>
#include <optional>

enum class TAnswer { Yes, No, Cancel };

// The settings of one file dialog (OpenDialog1, SaveDialog1, SaveDialog2).
struct TFileDialog {
    enum class TKind { Open, Save };
    TKind Kind;
    QString Filter;      // "description|pattern"
    QString DefaultExt;  // added to a chosen name that has no extension
    QString InitialDir;
    QString FileName;    // the name the dialog proposes; empty: none
};

class IModalDialogs {
public:
    virtual ~IModalDialogs() = default;
    // The "Confirm" box: question icon, Yes (default), No, Cancel; Esc and close answer Cancel.
    virtual TAnswer Confirm(const QString& text) = 0;
    // The chosen file name, or nothing when the user cancels.
    virtual std::optional<QString> Execute(const TFileDialog& dialog) = 0;
    // The error box titled with the application title, error icon, OK.
    virtual void ShowError(const QString& message) = 0;
};
