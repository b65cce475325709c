// The layout table as the front ends read it: names that other parts of the table refer to
// exist, the edit numbers name the fields the form reads and writes, and every control a screen
// reader reaches has a name of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Layout.h"
#include "TextCodec.h"

namespace {

std::set<std::string_view> NamesOf(TControlKind kind)
{
    std::set<std::string_view> names;
    for (const TControl& control : Controls())
        if (control.Kind == kind)
            names.insert(control.Name);
    return names;
}

}  // namespace

TEST(LayoutTable, EditNamesFollowTheirNumbers)
{
    const std::pair<int, std::string_view> cases[] = {
        {1, "Edit1"},     {9, "Edit9"},     {10, "Edit10"},   {99, "Edit99"},
        {100, "Edit100"}, {128, "Edit128"}, {164, "Edit164"},
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ(EditName(number), name);
    EXPECT_EQ(EditName(ProgramEdit(15, 7)), "Edit128");
    const std::set<std::string_view> edits = NamesOf(TControlKind::Edit);
    for (int number = 1; number <= LastEdit; ++number)
        EXPECT_TRUE(edits.contains(EditName(number))) << number;
}

TEST(LayoutTable, TabOrderNamesEveryEditButtonAndGridOnce)
{
    std::multiset<std::string_view> focusable;
    for (const TControl& control : Controls())
        if (control.Kind != TControlKind::Label)
            focusable.insert(control.Name);
    const std::multiset<std::string_view> order(TabOrder().begin(), TabOrder().end());
    EXPECT_EQ(order, focusable);
    EXPECT_EQ(std::set<std::string_view>(order.begin(), order.end()).size(), order.size());
}

TEST(LayoutTable, EveryGridHasItsControlAndAllItsCells)
{
    const std::set<std::string_view> grids = NamesOf(TControlKind::Grid);
    EXPECT_EQ(grids.size(), Grids().size());
    for (const TGrid& grid : Grids()) {
        SCOPED_TRACE(std::string(grid.Name));
        EXPECT_TRUE(grids.contains(grid.Name));
        EXPECT_EQ(grid.ColumnWidths.size(), static_cast<std::size_t>(grid.Columns));
        ASSERT_EQ(grid.Cells.size(), static_cast<std::size_t>(grid.Rows * grid.Columns));
        for (const std::u16string_view cell : grid.Cells)
            EXPECT_FALSE(cell.empty());
    }
}

TEST(LayoutTable, MenuEntriesBelongToAMenuOnTheBar)
{
    std::set<std::string_view> bar;
    for (const TMenuEntry& entry : MenuEntries())
        if (entry.Menu.empty())
            bar.insert(entry.Name);
    for (const TMenuEntry& entry : MenuEntries())
        EXPECT_TRUE(entry.Menu.empty() || bar.contains(entry.Menu)) << entry.Name;
}

TEST(LayoutTable, EveryEditButtonAndGridHasItsOwnAccessibleName)
{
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
    EXPECT_EQ(named, TabOrder().size());
}

// Windows-1251 bytes, written out so that no Latin letter can stand for its Cyrillic look-alike.
TEST(LayoutTable, AccessibleNamesSayWhatTheLabelsAroundTheControlSay)
{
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
        const auto control = std::ranges::find(Controls(), c.Control, &TControl::Name);
        ASSERT_NE(control, Controls().end()) << c.Control;
        EXPECT_EQ(EncodeCp1251(std::u16string(control->AccessibleName)), c.Name) << c.Control;
        EXPECT_EQ(EncodeCp1251(std::u16string(control->AccessibleDescription)), c.Description) << c.Control;
    }
}
