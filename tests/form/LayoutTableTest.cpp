// The layout table as the front ends read it: names that other parts of the table refer to
// exist, and the edit numbers name the fields the form reads and writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Layout.h"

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
