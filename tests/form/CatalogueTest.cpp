// The catalogue of the bench's texts: every key once with a text in every language, every text
// one the bench's Windows-1251 font can show, the Russian texts that no other test holds to the
// trainer's bytes, the texts that stay the toolkit's English, the prompts' place for the file
// name, and the languages by their codes.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Catalogue.h"
#include "TestBytes.h"
#include "TextCodec.h"

namespace {

constexpr TLanguage Languages[] = {TLanguage::Russian, TLanguage::English};

}  // namespace

TEST(Catalogue, EveryKeyIsItsOwnAndHasATextInEveryLanguage)
{
    std::set<std::string_view> keys;
    for (const TCatalogueEntry& entry : Catalogue) {
        EXPECT_TRUE(keys.insert(entry.Key).second) << entry.Key;
        for (const TLanguage language : Languages)
            EXPECT_FALSE(entry.Texts[static_cast<std::size_t>(language)].empty())
                << entry.Key << " " << LanguageCode(language);
    }
}

// The page's font holds the Windows-1251 characters only, and the program's texts are
// Windows-1251: a character outside the code page would show as "?".
TEST(Catalogue, EveryTextIsWindows1251)
{
    for (const TCatalogueEntry& entry : Catalogue)
        for (const TLanguage language : Languages) {
            const std::u16string text(entry.Texts[static_cast<std::size_t>(language)]);
            EXPECT_EQ(DecodeCp1251(EncodeCp1251(text)), text) << entry.Key << " " << LanguageCode(language);
        }
}

// The Russian texts of the boxes and of the page's own that no other test pins to their bytes
// (the bench's are held by the layout, form, window and page tests).
TEST(Catalogue, RussianTextsAreTheTrainersBytes)
{
    const struct {
        TTextKey Key;
        std::string Bytes;
    } cases[] = {
        {"Box.Confirm", "Confirm"},
        {"Box.Yes", "&Yes"},
        {"Box.No", "&No"},
        {"Box.Cancel", "Cancel"},
        {"Box.OK", "OK"},
        {"Box.Error", "Ventrik"},
        {"NameDialog.Title", "Save As"},
        {"NameDialog.Name", "File name:"},
        {"NameDialog.Type", "Save as type:"},
        // "Работа эмулятора Ventrik завершена."
        {"Ended", HexBytes("D0 E0 E1 EE F2 E0 20 FD EC F3 EB FF F2 EE F0 E0") + " Ventrik "
                      + HexBytes("E7 E0 E2 E5 F0 F8 E5 ED E0 2E")},
        // "Чтобы начать снова, обновите страницу."
        {"Ended.Again",
         HexBytes("D7 F2 EE E1 FB 20 ED E0 F7 E0 F2 FC 20 F1 ED EE E2 E0 2C 20 EE E1 ED EE E2 E8 F2 E5 20 "
                  "F1 F2 F0 E0 ED E8 F6 F3 2E")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeCp1251(std::u16string(BenchText(c.Key, TLanguage::Russian))), c.Bytes)
            << Catalogue[c.Key.Index].Key;
}

// What the trainer shows in its toolkit's English stays so in English.
TEST(Catalogue, ToolkitTextsAreTheSameInEnglish)
{
    const TTextKey keys[] = {"Box.Confirm", "Box.Yes",          "Box.No",          "Box.Cancel",     "Box.OK",
                             "Box.Error",   "NameDialog.Title", "NameDialog.Name", "NameDialog.Type"};
    for (const TTextKey key : keys)
        EXPECT_EQ(BenchText(key, TLanguage::English), BenchText(key, TLanguage::Russian)) << Catalogue[key.Index].Key;
}

// The document commands put the name part of the file name in place of "%1".
TEST(Catalogue, PromptsHoldOnePlaceForTheFileName)
{
    const struct {
        TTextKey Prompt;
        std::size_t Places;
    } cases[] = {{"Prompt.Open", 1}, {"Prompt.Exit", 1}, {"Prompt.Old", 1}, {"Prompt.New", 0}};
    for (const auto& c : cases)
        for (const TLanguage language : Languages) {
            const std::u16string_view text = BenchText(c.Prompt, language);
            std::size_t found = 0;
            for (std::size_t at = text.find(u"%1"); at != std::u16string_view::npos; at = text.find(u"%1", at + 2))
                ++found;
            EXPECT_EQ(found, c.Places) << Catalogue[c.Prompt.Index].Key << " " << LanguageCode(language);
        }
}

TEST(Catalogue, LanguagesGoByTheirCodesAndTheBenchSpeaksRussianUntilToldOtherwise)
{
    EXPECT_EQ(BenchLanguage(), TLanguage::Russian);
    for (const TLanguage language : Languages)
        EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
    EXPECT_EQ(LanguageCode(TLanguage::Russian), "ru");
    EXPECT_EQ(LanguageCode(TLanguage::English), "en");
    for (const std::string_view unknown : {"", "EN", "de", "en-GB", "english"})
        EXPECT_EQ(LanguageOfCode(unknown), std::nullopt) << unknown;
}
