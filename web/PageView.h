#pragma once
// The form's fields, row colours with their descriptions and cues, changed fields, status line,
// focus and caption are the page's elements, reached by their ids; a program's link goes to the
// clipboard with the page's address; the picture of the data path is an SVG of the page.

#include "FormView.h"

class PageView : public IFormView {
public:
    std::u16string EditText(std::string_view field) const override;
    void SetEditText(std::string_view field, const std::u16string& text) override;
    void SetRowColour(int word, std::optional<TColour> colour) override;
    void SetRowDescription(int word, std::u16string_view description) override;
    void SetRowCue(int word, TRowCue cue) override;
    void SetChanged(std::string_view field, std::u16string_view description) override;
    void SetStatus(const std::u16string& text) override;
    std::string FocusedControl() const override;
    void FocusField(std::string_view field) override;
    void SetCaption(const std::u16string& caption) override;
    bool CopyLink(std::string_view link) override;
    void ShowHistory() override;
    void HistoryChanged(std::size_t rows, std::size_t shown) override;
    void OpenPath() override;
    void ShowPath(const TPathMarks& marks, std::u16string_view sentence) override;
};
