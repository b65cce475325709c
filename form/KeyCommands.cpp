// The commands of the keys that move the focus, and the box that lists every key. A move stops
// at the first field of a word in tab order (byte 0, D), from where Tab goes through the word.

#include <charconv>
#include <optional>
#include <vector>

#include "Catalogue.h"
#include "Layout.h"
#include "TForm1.h"

namespace {

// The word of a program field or of a decode line named `control`; nothing for any other.
std::optional<int> WordOfControl(std::string_view control)
{
    constexpr std::string_view Prefix = "Edit";
    if (!control.starts_with(Prefix))
        return std::nullopt;
    int number = 0;
    const std::string_view digits = control.substr(Prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (number >= ProgramEdit(0, 0) && number < FirstStackEdit)
        return (number - ProgramEdit(0, 0)) / 8;
    if (number >= FirstDecodeEdit && number <= LastEdit)
        return number - FirstDecodeEdit;
    return std::nullopt;
}

// A word's number as the user typed it (blanks around it allowed): 0 to 15, in decimal.
std::optional<int> WordNumber(std::u16string_view typed)
{
    const std::size_t first = typed.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return std::nullopt;
    const std::u16string_view digits = typed.substr(first, typed.find_last_not_of(u' ') - first + 1);
    if (digits.size() > 2)
        return std::nullopt;
    int number = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = 10 * number + (c - u'0');
    }
    return number <= 15 ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

void TForm1::FocusWord(int word) { View.FocusField(ProgEdits[static_cast<std::size_t>(8 * word)]); }

void TForm1::NextWordKey()
{
    const std::optional<int> word = WordOfControl(View.FocusedControl());
    FocusWord(word ? (*word + 1) % 16 : 0);
}

void TForm1::PreviousWordKey()
{
    const std::optional<int> word = WordOfControl(View.FocusedControl());
    FocusWord(word ? (*word + 15) % 16 : 15);
}

void TForm1::PCKey() { View.FocusField("PCEdit"); }

// A number that is no word leaves the focus where it is and says so in the status line.
void TForm1::GoToWordKey()
{
    const std::optional<std::u16string> typed
        = Dialogs.AskText(std::u16string(BenchText("GoTo.Title")), std::u16string(BenchText("GoTo.Label")));
    if (!typed)
        return;
    if (const std::optional<int> word = WordNumber(*typed))
        FocusWord(*word);
    else
        SetStatus(FillText(BenchText("Status.NoWord"), {*typed}));
}

void TForm1::mnuKeysClick()
{
    std::vector<TKeyHelp> rows;
    for (const TKey& key : Keys())
        rows.push_back({key.Name, key.Help});
    Dialogs.ShowKeys(std::u16string(BenchText("Keys.Title")), rows);
}
