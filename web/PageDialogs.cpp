#include "PageDialogs.h"

#include <string_view>

#include "MessageLines.h"
#include "PageBridge.h"

namespace {

// The page's confirmation box answers with the value of its button; anything else (Esc, the
// close button) is Cancel.
struct TButtonAnswer {
    std::u16string_view Button;
    TAnswer Answer;
};

constexpr TButtonAnswer ButtonAnswers[] = {{u"Yes", TAnswer::Yes}, {u"No", TAnswer::No}};

}  // namespace

TAnswer PageDialogs::Confirm(const std::u16string& text)
{
    const std::u16string button = PageBridge::Confirm(MessageLines(text));
    for (const TButtonAnswer& entry : ButtonAnswers)
        if (entry.Button == button)
            return entry.Answer;
    return TAnswer::Cancel;
}

std::optional<std::u16string> PageDialogs::Execute(const TFileDialog& dialog) { return PageBridge::Execute(dialog); }

void PageDialogs::ShowError(const std::u16string& message) { PageBridge::ShowError(MessageLines(message)); }

void PageDialogs::Inform(const std::u16string& title, const std::u16string& text)
{
    PageBridge::Inform(title, MessageLines(text));
}

void PageDialogs::ShowLabResults(const TLabResults& results) { PageBridge::ShowLabResults(results); }

void PageDialogs::ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys)
{
    PageBridge::ShowKeys(title, keys);
}

std::optional<std::u16string> PageDialogs::AskText(const std::u16string& title, const std::u16string& label)
{
    return PageBridge::AskText(title, label);
}
