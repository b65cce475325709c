#include "PageView.h"

#include <emscripten.h>

#include <utility>

#include "Layout.h"
#include "PageText.h"

namespace {

// The bodies of EM_JS are JavaScript, which the C++ formatter would mangle.
// clang-format off
EM_JS(char16_t*, PageFieldText, (const char* name, int nameLength), {
    const text = Module.page.fieldText(UTF8ToString(name, nameLength));
    const size = 2 * (text.length + 1);
    const copy = _malloc(size);
    stringToUTF16(text, copy, size);
    return copy;
});
// clang-format on

// clang-format off
EM_JS(void, PageSetFieldText, (const char* name, int nameLength, const char16_t* text, int length), {
    Module.page.setFieldText(UTF8ToString(name, nameLength), UTF16ToString(text, 2 * length));
});
// clang-format on

// A colour below 0 gives the field back its own background.
// clang-format off
EM_JS(void, PageSetFieldColour, (const char* name, int nameLength, int colour), {
    Module.page.setFieldColour(UTF8ToString(name, nameLength), colour);
});
// clang-format on

// An empty description takes the field's away.
// clang-format off
EM_JS(void, PageSetFieldDescription, (const char* name, int nameLength, const char16_t* text, int length), {
    Module.page.setFieldDescription(UTF8ToString(name, nameLength), UTF16ToString(text, 2 * length));
});
// clang-format on

// clang-format off
EM_JS(void, PageSetCaption, (const char16_t* text, int length), {
    Module.page.setCaption(UTF16ToString(text, 2 * length));
});
// clang-format on

constexpr int FieldColour = -1;

}  // namespace

std::u16string PageView::FieldText(std::string_view field) const
{
    return TakePageText(PageFieldText(field.data(), static_cast<int>(field.size())));
}

void PageView::SetFieldText(std::string_view field, const std::u16string& text)
{
    PageSetFieldText(field.data(), static_cast<int>(field.size()), text.data(), static_cast<int>(text.size()));
}

void PageView::SetRowColour(int word, std::optional<TColour> colour)
{
    for (int byte = 0; byte < 8; ++byte) {
        const std::string_view name = EditName(ProgramEdit(word, byte));
        PageSetFieldColour(name.data(), static_cast<int>(name.size()),
                           colour ? static_cast<int>(*colour) : FieldColour);
    }
}

void PageView::SetRowDescription(int word, std::u16string_view description)
{
    for (int byte = 0; byte < 8; ++byte) {
        const std::string_view name = EditName(ProgramEdit(word, byte));
        PageSetFieldDescription(name.data(), static_cast<int>(name.size()), description.data(),
                                static_cast<int>(description.size()));
    }
}

void PageView::SetCaption(const std::u16string& caption)
{
    PageSetCaption(caption.data(), static_cast<int>(caption.size()));
}

void PageView::RequestClose() { CloseRequested = true; }

bool PageView::TakeCloseRequest() { return std::exchange(CloseRequested, false); }
