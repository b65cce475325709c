#pragma once
// The program's modal interaction: QMessageBox for the prompt, the error box, the information
// box and the box of keys, QFileDialog for the open and save dialogs, QInputDialog for the box
// that asks for a text, a dialog with a table for a lab's results. Each box is built by its own
// function, so that its settings can be seen before it runs.

#include <QString>
#include <memory>

#include "ModalDialogs.h"

class QDialog;
class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

class QtModalDialogs : public IModalDialogs {
public:
    TAnswer Confirm(const std::u16string& text) override;
    std::optional<std::u16string> Execute(const TFileDialog& dialog) override;
    void ShowError(const std::u16string& message) override;
    void Inform(const std::u16string& title, const std::u16string& text) override;
    void ShowLabResults(const TLabResults& results) override;
    void ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys) override;
    std::optional<std::u16string> AskText(const std::u16string& title, const std::u16string& label) override;

    static std::unique_ptr<QMessageBox> ConfirmBox(const QString& text, QWidget* owner);
    static std::unique_ptr<QMessageBox> ErrorBox(const QString& message, QWidget* owner);
    static std::unique_ptr<QMessageBox> InformationBox(const QString& title, const QString& text, QWidget* owner);
    static std::unique_ptr<QFileDialog> FileDialogBox(const TFileDialog& dialog, QWidget* owner);
    static std::unique_ptr<QDialog> LabResultsBox(const TLabResults& results, QWidget* owner);
    static std::unique_ptr<QMessageBox> KeysBox(const QString& title, std::span<const TKeyHelp> keys, QWidget* owner);
    static std::unique_ptr<QInputDialog> TextBox(const QString& title, const QString& label, QWidget* owner);
};
