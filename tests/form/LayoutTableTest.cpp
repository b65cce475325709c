// The layout table as the front ends read it: names that other parts of the table refer to
// exist, the edit numbers name the fields the form reads and writes, every control a screen
// reader reaches has a name of its own, and a language changes the texts alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Layout.h"
#include "TextCodec.h"

namespace {

// Collects the names of the controls of one kind from the default-language table. Being a set, it
// drops repeats, so a name used twice by controls of that kind is counted once where a caller
// compares sizes.
std::set<std::string_view> NamesOf(TControlKind kind)
{
    std::set<std::string_view> names;
    for (const TControl& control : Controls())
        if (control.Kind == kind)
            names.insert(control.Name);
    return names;
}

// Every text of a layout in one language: controls' texts, accessible names and descriptions,
// grid cells, menu entries.
std::vector<std::u16string_view> LayoutTexts(TLanguage language)
{
    // Each control adds its text, accessible name and description, empty or not. The Cyrillic
    // check below looks only at characters, so an empty text always passes it.
    std::vector<std::u16string_view> texts;
    for (const TControl& control : Controls(language))
        texts.insert(texts.end(), {control.Text, control.AccessibleName, control.AccessibleDescription});
    for (const TGrid& grid : Grids(language))
        texts.insert(texts.end(), grid.Cells.begin(), grid.Cells.end());
    for (const TMenuEntry& entry : MenuEntries(language))
        texts.push_back(entry.Text);
    return texts;
}

}  // namespace

TEST(LayoutTable, EditNamesFollowTheirNumbers)
{
    // The name is "Edit" and the number in decimal with no padding: 9 gives "Edit9", 100 gives
    // "Edit100", so one-, two- and three-digit numbers are each tried.
    const std::pair<int, std::string_view> cases[] = {
        {1, "Edit1"},     {9, "Edit9"},     {10, "Edit10"},   {99, "Edit99"},
        {100, "Edit100"}, {128, "Edit128"}, {164, "Edit164"},
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ(EditName(number), name);
    // The last word's last byte lands on Edit128, which fits eight edits a word numbered from 1:
    // 15 × 8 + 7 + 1 = 128.
    EXPECT_EQ(EditName(ProgramEdit(15, 7)), "Edit128");
    const std::set<std::string_view> edits = NamesOf(TControlKind::Edit);
    // Every number from 1 to LastEdit must name an Edit control of the layout, so a gap in the
    // numbering fails here.
    for (int number = 1; number <= LastEdit; ++number)
        EXPECT_TRUE(edits.contains(EditName(number))) << number;
}

TEST(LayoutTable, TabOrderNamesEveryEditButtonAndGridOnce)
{
    // A multiset rather than a set, so that a control listed twice in the table is counted twice
    // and the comparison below fails.
    std::multiset<std::string_view> focusable;
    for (const TControl& control : Controls())
        if (control.Kind != TControlKind::Label)
            focusable.insert(control.Name);
    // Equal multisets mean the same names with the same counts, whatever the order; every control
    // but a label, buttons and grids included, must be in the tab order.
    const std::multiset<std::string_view> order(TabOrder().begin(), TabOrder().end());
    EXPECT_EQ(order, focusable);
    // The set's size equals the multiset's only when no name occurs twice in the tab order.
    EXPECT_EQ(std::set<std::string_view>(order.begin(), order.end()).size(), order.size());
}

TEST(LayoutTable, EveryGridHasItsControlAndAllItsCells)
{
    const std::set<std::string_view> grids = NamesOf(TControlKind::Grid);
    // Equal counts plus the containment check below tie each grid control to a grid table of the
    // same name.
    EXPECT_EQ(grids.size(), Grids().size());
    for (const TGrid& grid : Grids()) {
        SCOPED_TRACE(std::string(grid.Name));
        EXPECT_TRUE(grids.contains(grid.Name));
        EXPECT_EQ(grid.ColumnWidths.size(), static_cast<std::size_t>(grid.Columns));
        // Cells are stored Rows × Columns, so 3 rows of 4 columns need 12; ASSERT ends the whole
        // test on a wrong count, before the cell loop reads them.
        ASSERT_EQ(grid.Cells.size(), static_cast<std::size_t>(grid.Rows * grid.Columns));
        for (const std::u16string_view cell : grid.Cells)
            EXPECT_FALSE(cell.empty());
    }
}

// Every entry stands on the bar or in the menu of an entry before it, so every menu is reached
// from the bar.
TEST(LayoutTable, EveryMenuEntryIsReachedFromTheBar)
{
    // The empty name stands for the bar, so an entry with an empty Menu is on the bar. Entries are
    // read in order: one listed before the entry that owns its menu fails even if that owner comes
    // later.
    std::set<std::string_view> reached = {std::string_view()};  // the bar
    for (const TMenuEntry& entry : MenuEntries()) {
        EXPECT_TRUE(reached.contains(entry.Menu)) << entry.Name;
        // An entry with no name cannot own a menu, so nothing is added for it.
        if (!entry.Name.empty())
            reached.insert(entry.Name);
    }
}

TEST(LayoutTable, EveryEditButtonAndGridHasItsOwnAccessibleName)
{
    // Insert returns false for a name already seen, which is how a repeated accessible name is
    // caught.
    std::set<std::u16string_view> names;
    std::size_t named = 0;
    for (const TControl& control : Controls()) {
        if (control.Kind == TControlKind::Label) {
            EXPECT_TRUE(control.AccessibleName.empty());  // read by its text
            continue;
        }
        EXPECT_FALSE(control.AccessibleName.empty()) << control.Name;
        EXPECT_TRUE(names.insert(control.AccessibleName).second)
            << control.Name << " repeats " << EncodeCp1251(std::u16string(control.AccessibleName));
        ++named;
    }
    // Every non-label was counted, and the tab order holds exactly the non-labels, so the two
    // counts must agree.
    EXPECT_EQ(named, TabOrder().size());
}

// Windows-1251 bytes, written out so that no Latin letter can stand for its Cyrillic look-alike.
TEST(LayoutTable, AccessibleNamesSayWhatTheLabelsAroundTheControlSay)
{
    // Name and Description are Windows-1251 bytes, compared after EncodeCp1251 of the control's
    // text; an empty Description requires the control to have none.
    struct TCase {
        std::string_view Control;
        std::string Name;
        std::string Description;
    };
    const TCase cases[] = {
        {EditName(ProgramEdit(0, 0)), "\xD1\xEB\xEE\xE2\xEE 0, D", ""},  // "Слово 0, D"
        {EditName(ProgramEdit(3, 6)), "\xD1\xEB\xEE\xE2\xEE 3, CA", ""},
        {EditName(ProgramEdit(15, 5)), "\xD1\xEB\xEE\xE2\xEE 15, \xCA\xF3\xE4\xE0, M1 I (6-8)", ""},  // "Куда"
        {EditName(ProgramEdit(7, 4)), "\xD1\xEB\xEE\xE2\xEE 7, \xCE\xF2\xEA\xF3\xE4\xE0, M0 I (0-2)", ""},
        {EditName(ProgramEdit(0, 3)), "\xD1\xEB\xEE\xE2\xEE 0, F(\xC0\xCB\xD3), CO I (3-5)", ""},  // "F(АЛУ)"
        {EditName(ProgramEdit(9, 7)), "\xD1\xEB\xEE\xE2\xEE 9, AR", ""},
        {EditName(FirstStackEdit + 2), "\xD1\xF2\xE5\xEA 2", ""},  // "Стек 2"
        {EditName(FirstRONEdit + 5), "\xD0\xCE\xCD 5", ""},        // "РОН 5", Cyrillic
        {EditName(FirstRONEdit + 15), "\xD0\xCE\xCD 15", ""},
        {EditName(FirstDecodeEdit + 3),
         "\xD0\xE0\xF1\xF8\xE8\xF4\xF0\xEE\xE2\xEA\xE0 \xEA\xEE\xEC\xE0\xED\xE4\xFB, \xF1\xEB\xEE\xE2\xEE 3",
         ""},                  // "Расшифровка команды, слово 3"
        {"RQEdit", "PQ", ""},  // Latin
        {"PCEdit", "PC", ""},
        {"VS1OutEdit", "VS1Out", ""},
        {"C4FlagEdit", "Flags C4", ""},
        {"PFlagEdit", "Flags P", ""},
        {"FlagsEdit", "Flags", ""},
        {"ZStRegEdit", "StReg Z", ""},
        {"StRegEdit", "StReg", ""},
        {"Button2", "\xC7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC \xEA\xEE\xEC\xE0\xE4\xFB", ""},  // "Загрузить комады"
        {"StringGrid1", "\xD4\xF3\xED\xEA\xF6\xE8\xE8 \xC0\xCB\xD3",
         "\xCA\xEE\xE4\xFB \xEF\xEE\xEB\xFF CO"},  // "Функции АЛУ", "Коды поля CO"
        {"StringGrid2", "\xC8\xF1\xF2\xEE\xF7\xED\xE8\xEA\xE8 \xEE\xEF\xE5\xF0\xE0\xED\xE4\xEE\xE2",
         "\xCA\xEE\xE4\xFB \xEF\xEE\xEB\xFF M0"},  // "Источники операндов", Latin M, digit 0
        {"StringGrid3", "\xD2\xE8\xEF\xFB \xE7\xE0\xE3\xF0\xF3\xE7\xEA\xE8",
         "\xCA\xEE\xE4\xFB \xEF\xEE\xEB\xFF M1"},  // "Типы загрузки"
        {"StringGrid4", "\xCF\xE5\xF0\xE5\xF5\xEE\xE4\xFB", "\xCA\xEE\xE4\xFB \xEF\xEE\xEB\xFF CA"},  // "Переходы"
    };
    for (const TCase& c : cases) {
        // Finds the first control whose Name, reached through the member projection, equals the
        // case's.
        const auto control = std::ranges::find(Controls(), c.Control, &TControl::Name);
        // ASSERT stops the test here, since the dereferences below need a found control.
        ASSERT_NE(control, Controls().end()) << c.Control;
        EXPECT_EQ(EncodeCp1251(std::u16string(control->AccessibleName)), c.Name) << c.Control;
        EXPECT_EQ(EncodeCp1251(std::u16string(control->AccessibleDescription)), c.Description) << c.Control;
    }
}

// A language changes the texts alone: places, names, sizes, the menu's shape and every code and
// number of the grids are the same.
TEST(LayoutTable, EveryLanguageHasTheSamePlacesNamesAndCodes)
{
    // Compares kind, name, position, size and Large together through std::tie; the texts are left
    // out because only they may differ between languages.
    const auto sameShape = [](const TControl& a, const TControl& b) {
        return std::tie(a.Kind, a.Name, a.Left, a.Top, a.Width, a.Height, a.Large)
               == std::tie(b.Kind, b.Name, b.Left, b.Top, b.Width, b.Height, b.Large);
    };
    // A cell is a code when it holds only blanks and decimal digits; find_first_not_of returns
    // npos for an empty cell too.
    const auto isCode
        = [](std::u16string_view cell) { return cell.find_first_not_of(u" 0123456789") == std::u16string_view::npos; };
    const std::span<const TControl> russian = Controls(TLanguage::Russian);
    const std::span<const TControl> english = Controls(TLanguage::English);
    ASSERT_EQ(english.size(), russian.size());
    // Controls are paired by index, so both languages must list them in the same order, not merely
    // hold the same set.
    for (std::size_t i = 0; i < russian.size(); ++i)
        EXPECT_TRUE(sameShape(english[i], russian[i])) << i << " " << russian[i].Name;
    ASSERT_EQ(Grids(TLanguage::English).size(), Grids(TLanguage::Russian).size());
    for (std::size_t g = 0; g < Grids(TLanguage::Russian).size(); ++g) {
        const TGrid& r = Grids(TLanguage::Russian)[g];
        const TGrid& e = Grids(TLanguage::English)[g];
        SCOPED_TRACE(std::string(r.Name));
        EXPECT_EQ(std::tie(e.Name, e.Columns, e.Rows, e.RowHeight), std::tie(r.Name, r.Columns, r.Rows, r.RowHeight));
        EXPECT_TRUE(std::ranges::equal(e.ColumnWidths, r.ColumnWidths));
        // Only code cells must match; any other cell is a text the language may change, and the
        // English cell is read at the same index.
        for (std::size_t c = 0; c < r.Cells.size(); ++c)
            if (isCode(r.Cells[c])) {
                EXPECT_EQ(e.Cells[c], r.Cells[c]) << c;
            }
    }
    ASSERT_EQ(MenuEntries(TLanguage::English).size(), MenuEntries(TLanguage::Russian).size());
    for (std::size_t i = 0; i < MenuEntries(TLanguage::Russian).size(); ++i) {
        const TMenuEntry& r = MenuEntries(TLanguage::Russian)[i];
        const TMenuEntry& e = MenuEntries(TLanguage::English)[i];
        EXPECT_EQ(std::tie(e.Name, e.Menu), std::tie(r.Name, r.Menu));
        // An English entry has a text exactly when it has a name.
        EXPECT_EQ(e.Text.empty(), e.Name.empty()) << e.Name;
    }
}

TEST(LayoutTable, EnglishTextsHoldNoCyrillicLetter)
{
    // 0x0400 to 0x04FF is Unicode's Cyrillic block; a failing text is printed through
    // Windows-1251.
    for (const std::u16string_view text : LayoutTexts(TLanguage::English))
        EXPECT_TRUE(std::ranges::none_of(text, [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; }))
            << EncodeCp1251(std::u16string(text));
}

TEST(LayoutTable, EnglishAccessibleNamesAreTheirOwnAndSayWhatTheEnglishLabelsSay)
{
    // Uniqueness is checked again for English, since two texts distinct in Russian can become one
    // when translated.
    std::set<std::u16string_view> names;
    for (const TControl& control : Controls(TLanguage::English))
        if (control.Kind != TControlKind::Label) {
            EXPECT_TRUE(names.insert(control.AccessibleName).second) << control.Name;
        }
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {EditName(ProgramEdit(3, 6)), u"Word 3, CA"},
        {EditName(ProgramEdit(15, 5)), u"Word 15, To, M1 I (6-8)"},
        {EditName(ProgramEdit(7, 4)), u"Word 7, From, M0 I (0-2)"},
        {EditName(ProgramEdit(0, 3)), u"Word 0, F(ALU), CO I (3-5)"},
        {EditName(FirstStackEdit + 2), u"Stack 2"},
        {EditName(FirstRONEdit + 5), u"RON 5"},
        {EditName(FirstDecodeEdit + 3), u"Decoded command, word 3"},
        {"RQEdit", u"RQ"},
        {"ZStRegEdit", u"StReg Z"},
        {"Button2", u"Load commands"},
        {"StringGrid1", u"ALU functions"},
    };
    for (const auto& [name, accessibleName] : cases) {
        // The same lookup as in the Russian test, in the English table.
        const auto control = std::ranges::find(Controls(TLanguage::English), name, &TControl::Name);
        ASSERT_NE(control, Controls(TLanguage::English).end()) << name;
        EXPECT_EQ(control->AccessibleName, accessibleName) << name;
    }
}
