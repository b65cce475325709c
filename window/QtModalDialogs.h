#pragma once
// The program's modal interaction: QMessageBox for the prompt and the error box, QFileDialog for
// the open and save dialogs.

#include "ModalDialogs.h"

class QtModalDialogs : public IModalDialogs {
public:
    TAnswer Confirm(const std::u16string& text) override;
    std::optional<std::u16string> Execute(const TFileDialog& dialog) override;
    void ShowError(const std::u16string& message) override;
};
