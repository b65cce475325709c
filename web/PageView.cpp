#include "PageView.h"

#include <array>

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
void PageView::OpenPath() { PageBridge::OpenPath(); }

// The marks cross as one text of three characters an element, the units then the wires as the
// tables list them: "1" lit or "0" faint, then the value as two hexadecimal digits, "--" none.
void PageView::ShowPath(const TPathMarks& marks, std::u16string_view sentence)
{
    constexpr char Hex[] = "0123456789abcdef";
    std::array<char, 3 * (PathUnitCount + PathWireCount)> code{};
    std::size_t n = 0;
    const auto put = [&code, &n, &Hex](bool lit, std::optional<Byte> value) {
        code[n++] = lit ? '1' : '0';
        code[n++] = value ? Hex[*value >> 4] : '-';
        code[n++] = value ? Hex[*value & 15] : '-';
    };
    for (std::size_t i = 0; i < PathUnitCount; ++i)
        put(marks.UnitLit[i], marks.UnitValue[i]);
    for (std::size_t i = 0; i < PathWireCount; ++i)
        put(marks.WireLit[i], marks.WireValue[i]);
    PageBridge::ShowPath({code.data(), code.size()}, sentence);
}
