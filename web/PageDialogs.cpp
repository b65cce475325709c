#include "PageDialogs.h"

#include <emscripten.h>

#include <array>

#include "PageText.h"

namespace {

// The answer's index in Answers.
// The bodies of EM_JS are JavaScript, which the C++ formatter would mangle.
// clang-format off
EM_ASYNC_JS(int, PageConfirm, (const char16_t* text, int length), {
    return await Module.page.confirm(UTF16ToString(text, 2 * length));
});
// clang-format on

// The chosen name in the module's heap, or null when the user cancelled.
// clang-format off
EM_ASYNC_JS(char16_t*, PageExecute,
            (int open, const char16_t* filter, int filterLength, const char16_t* defaultExt, int defaultExtLength,
             const char16_t* fileName, int fileNameLength),
            {
                const chosen = await Module.page.execute(open ? 'open' : 'save', UTF16ToString(filter, 2 * filterLength),
                                                         UTF16ToString(defaultExt, 2 * defaultExtLength),
                                                         UTF16ToString(fileName, 2 * fileNameLength));
                if (chosen === null)
                    return 0;
                const size = 2 * (chosen.length + 1);
                const copy = _malloc(size);
                stringToUTF16(chosen, copy, size);
                return copy;
            });
// clang-format on

// clang-format off
EM_ASYNC_JS(void, PageShowError, (const char16_t* text, int length), {
    await Module.page.showError(UTF16ToString(text, 2 * length));
});
// clang-format on

constexpr std::array Answers = {TAnswer::Yes, TAnswer::No, TAnswer::Cancel};

int Length(const std::u16string& text) { return static_cast<int>(text.size()); }

}  // namespace

TAnswer PageDialogs::Confirm(const std::u16string& text)
{
    return Answers.at(static_cast<std::size_t>(PageConfirm(text.data(), Length(text))));
}

std::optional<std::u16string> PageDialogs::Execute(const TFileDialog& dialog)
{
    char16_t* chosen = PageExecute(dialog.Kind == TFileDialog::TKind::Open, dialog.Filter.data(), Length(dialog.Filter),
                                   dialog.DefaultExt.data(), Length(dialog.DefaultExt), dialog.FileName.data(),
                                   Length(dialog.FileName));
    if (chosen == nullptr)
        return std::nullopt;
    return TakePageText(chosen);
}

void PageDialogs::ShowError(const std::u16string& message) { PageShowError(message.data(), Length(message)); }
