#pragma once
// The program's modal interaction: QMessageBox for the prompt and the error box, QFileDialog for
// the open and save dialogs.

#include "ModalDialogs.h"

class QWidget;

class QtModalDialogs : public IModalDialogs {
public:
    TAnswer Confirm(const QString& text) override;
    std::optional<QString> Execute(const TFileDialog& dialog) override;
    void ShowError(const QString& message) override;
};
