#pragma once
// Every text the bench shows, in each language it speaks: one entry a text, its key and its
// text in Russian (the default, the trainer's own bytes) and in English. The entries are in
// CatalogueTexts.h; this is how the rest of the program reads them.
//
//     BenchText("mnuOpen")                        the text in the bench's language
//     BenchText("mnuOpen", TLanguage::English)    the text in a given language
//
// A key that is not in the catalogue does not compile, nor does an entry that lacks a language
// or has an empty text. The bench's language is chosen once at start-up (ventrik --lang,
// the page's ?lang=) and kept nowhere; Russian until then.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

enum class TLanguage { Russian, English };

inline constexpr std::size_t LanguageCount = 2;

// One text: its key, and its text in every language, in the order of TLanguage.
class TCatalogueEntry {
public:
    consteval TCatalogueEntry(std::string_view key, std::u16string_view russian, std::u16string_view english)
        : Key(key), Texts{russian, english}
    {
        if (key.empty() || russian.empty() || english.empty())
            throw "a catalogue entry needs its key and a text in every language";
    }

    std::string_view Key;
    std::array<std::u16string_view, LanguageCount> Texts;
};

#include "CatalogueTexts.h"

// The place of a key's entry; a key the catalogue lacks stops the compilation.
consteval std::size_t CatalogueIndex(std::string_view key)
{
    for (std::size_t i = 0; i < std::size(Catalogue); ++i)
        if (Catalogue[i].Key == key)
            return i;
    throw "no text of this key in the catalogue";
}

// A key checked against the catalogue when the program is compiled.
class TTextKey {
public:
    consteval TTextKey(const char* key) : Index(CatalogueIndex(key)) {}
    consteval explicit TTextKey(std::string_view key) : Index(CatalogueIndex(key)) {}

    std::size_t Index;
};

constexpr std::u16string_view BenchText(TTextKey key, TLanguage language)
{
    return Catalogue[key.Index].Texts[static_cast<std::size_t>(language)];
}

// The text in the bench's language.
std::u16string_view BenchText(TTextKey key);

// A text with the arguments in place of its "%1", "%2" ... "%9"; a place without an argument
// stays as it is.
std::u16string FillText(std::u16string_view text, std::initializer_list<std::u16string_view> arguments);

// The same, handed piece by piece to put(std::u16string_view), for a caller that puts the text
// together without allocating.
template <typename TPut>
void FillParts(std::u16string_view text, std::initializer_list<std::u16string_view> arguments, TPut&& put)
{
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const std::size_t place = text[i] == u'%' ? static_cast<std::size_t>(text[i + 1] - u'1') : arguments.size();
        if (place >= arguments.size())
            continue;
        put(text.substr(from, i - from));
        put(arguments.begin()[place]);
        from = ++i + 1;
    }
    put(text.substr(from));
}

// The bench's language, chosen once at start-up before the bench is built.
TLanguage BenchLanguage();
void ChooseBenchLanguage(TLanguage language);

// A language by the code a command line or an address names it with ("ru", "en"), which is
// also what a page declares as its language.
std::string_view LanguageCode(TLanguage language);
std::optional<TLanguage> LanguageOfCode(std::string_view code);
