// The bench's language and the languages' codes; the catalogue's keys are checked to be unique
// once, here, when the program is compiled.

#include "Catalogue.h"

namespace {

consteval bool KeysAreUnique()
{
    for (std::size_t i = 0; i < std::size(Catalogue); ++i)
        for (std::size_t j = i + 1; j < std::size(Catalogue); ++j)
            if (Catalogue[i].Key == Catalogue[j].Key)
                return false;
    return true;
}
static_assert(KeysAreUnique(), "two catalogue entries share a key");

struct TLanguageCode {
    TLanguage Language;
    std::string_view Code;
};

constexpr TLanguageCode LanguageCodes[] = {{TLanguage::Russian, "ru"}, {TLanguage::English, "en"}};
static_assert(std::size(LanguageCodes) == LanguageCount);

// Chosen once at start-up, before any front end builds its bench.
TLanguage Chosen = TLanguage::Russian;

}  // namespace

std::u16string_view BenchText(TTextKey key) { return BenchText(key, Chosen); }

std::u16string FillText(std::u16string_view text, std::initializer_list<std::u16string_view> arguments)
{
    std::u16string filled;
    FillParts(text, arguments, [&filled](std::u16string_view part) { filled += part; });
    return filled;
}

TLanguage BenchLanguage() { return Chosen; }

void ChooseBenchLanguage(TLanguage language) { Chosen = language; }

std::string_view LanguageCode(TLanguage language)
{
    for (const TLanguageCode& entry : LanguageCodes)
        if (entry.Language == language)
            return entry.Code;
    return {};
}

std::optional<TLanguage> LanguageOfCode(std::string_view code)
{
    for (const TLanguageCode& entry : LanguageCodes)
        if (entry.Code == code)
            return entry.Language;
    return std::nullopt;
}
