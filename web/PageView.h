#pragma once
// The form's fields, row colours with their descriptions and caption are the page's elements,
// reached by their ids; a program's link goes to the clipboard with the page's address.

#include "FormView.h"

class PageView : public IFormView {
public:
    std::u16string EditText(std::string_view field) const override;
    void SetEditText(std::string_view field, const std::u16string& text) override;
    void SetRowColour(int word, std::optional<TColour> colour) override;
    void SetRowDescription(int word, std::u16string_view description) override;
    void SetCaption(const std::u16string& caption) override;
    void CopyLink(std::string_view link) override;
};
