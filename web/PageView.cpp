#include "PageView.h"

#include "Layout.h"
#include "PageBridge.h"

std::u16string PageView::EditText(std::string_view field) const { return PageBridge::EditText(field); }

void PageView::SetEditText(std::string_view field, const std::u16string& text) { PageBridge::SetEditText(field, text); }

void PageView::SetRowColour(int word, std::optional<TColour> colour)
{
    for (int byte = 0; byte < 8; ++byte)
        PageBridge::SetFieldColour(EditName(ProgramEdit(word, byte)), colour);
}

void PageView::SetRowDescription(int word, std::u16string_view description)
{
    for (int byte = 0; byte < 8; ++byte)
        PageBridge::SetFieldDescription(EditName(ProgramEdit(word, byte)), description);
}

void PageView::SetRowCue(int word, TRowCue cue) { PageBridge::SetRowCue(word, static_cast<int>(cue)); }

void PageView::SetChanged(std::string_view field, std::u16string_view description)
{
    PageBridge::SetChanged(field, description);
}

void PageView::SetStatus(const std::u16string& text) { PageBridge::SetStatus(text); }

std::string PageView::FocusedControl() const { return PageBridge::FocusedControl(); }

void PageView::FocusField(std::string_view field) { PageBridge::FocusField(field); }

void PageView::SetCaption(const std::u16string& caption) { PageBridge::SetCaption(caption); }

bool PageView::CopyLink(std::string_view link) { return PageBridge::CopyLink(link); }

void PageView::ShowHistory() { PageBridge::ShowHistory(); }

void PageView::HistoryChanged(std::size_t rows, std::size_t shown) { PageBridge::HistoryChanged(rows, shown); }
