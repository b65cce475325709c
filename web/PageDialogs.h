#pragma once
// The form's modal boxes are the page's <dialog> elements and file choosers. The page answers
// asynchronously; the module waits for the answer (Asyncify), so the form keeps asking
// synchronously as on the desktop.

#include "ModalDialogs.h"

class PageDialogs : public IModalDialogs {
public:
    TAnswer Confirm(const std::u16string& text) override;
    std::optional<std::u16string> Execute(const TFileDialog& dialog) override;
    void ShowError(const std::u16string& message) override;
    void Inform(const std::u16string& title, const std::u16string& text) override;
    void ShowLabResults(const TLabResults& results) override;
    void ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys) override;
    std::optional<std::u16string> AskText(const std::u16string& title, const std::u16string& label) override;
};
