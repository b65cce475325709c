// The window's check against a lab: the entry of the menu "Сервис" runs it, and its results
// show in a box with a real table: named, with its column headings as the headers a screen
// reader reads, every column shown whole, read-only, and worked from the keyboard.

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <fstream>

#include "HostText.h"
#include "QtModalDialogs.h"
#include "TestFolder.h"
#include "WindowFixture.h"

namespace {

// On the default program (each word goes on to the next), one visible case that passes and one
// that fails, and a hidden case.
const char* const Lab
    = "title Default program\n"
      "case one step\n"
      "    steps 1\n"
      "    expect PC=0001 SP=00\n"
      "case two steps\n"
      "    steps 2\n"
      "    expect PC=0011\n"
      "    points 2\n"
      "case kept back\n"
      "    expect RON1=0000\n"
      "    hidden\n";

class LabResults : public WindowFixture {
protected:
    // The results of the lab, checked through the window's menu entry.
    TLabResults Checked()
    {
        const std::string path = Folder.Path("default.lab");
        std::ofstream(path) << Lab;
        Script.ChosenNames.emplace_back(Utf16(path));
        auto* entry = Window->findChild<QAction*>(QStringLiteral("mnuCheckLab"));
        EXPECT_NE(entry, nullptr);
        if (entry)
            entry->trigger();
        EXPECT_TRUE(Script.Errors.empty());
        EXPECT_EQ(Script.LabResults.size(), 1u);
        return Script.LabResults.empty() ? TLabResults{} : Script.LabResults[0];
    }

    // The box of the results, shown over the window and active.
    std::unique_ptr<QDialog> Shown(const TLabResults& results) const
    {
        std::unique_ptr<QDialog> box = QtModalDialogs::LabResultsBox(results, Window.get());
        box->show();
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
        return box;
    }

    TTestFolder Folder;
};

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

TEST_F(LabResults, BoxShowsTheVisibleCasesInANamedTableWithColumnHeaders)
{
    const TLabResults results = Checked();
    ASSERT_EQ(results.Rows.size(), 2u);
    const std::unique_ptr<QDialog> box = Shown(results);

    EXPECT_EQ(box->windowTitle(), Q(results.Title));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("LabHeading"))->text(), QStringLiteral("Default program"));
    auto* table = box->findChild<QTableWidget*>(QStringLiteral("LabTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 5);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(table->item(r, c)->text(), Q(results.Rows[r][c])) << r << ", " << c;
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("PC=0001 SP=0000"));
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("PC=0010"));
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());  // no column cut off

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    ASSERT_EQ(accessible->role(), QAccessible::Table);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Default program"));
    QAccessibleTableInterface* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cells->columnDescription(c), Q(results.Columns[c])) << c;
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("two steps"));

    QStringList summary;
    for (const std::u16string& line : results.Summary)
        summary << Q(line);
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("LabSummary"))->text(), summary.join(QLatin1Char('\n')));
    for (QLabel* label : box->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// The table has the focus first; the arrows move in it, typing changes nothing, Tab goes on to
// OK, and Enter or Esc closes the box.
TEST_F(LabResults, BoxWorksFromTheKeyboard)
{
    const TLabResults results = Checked();
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(closing == Qt::Key_Return ? "Enter" : "Esc");
        const std::unique_ptr<QDialog> box = Shown(results);
        auto* table = box->findChild<QTableWidget*>(QStringLiteral("LabTable"));
        ASSERT_EQ(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        EXPECT_EQ(table->currentRow(), 1);
        EXPECT_EQ(table->currentColumn(), 1);
        const QString before = table->currentItem()->text();
        QTest::keyClicks(table, "x1");
        QTest::keyClick(table, Qt::Key_F2);
        EXPECT_EQ(table->currentItem()->text(), before);
        QTest::keyClick(table, Qt::Key_Tab);
        auto* ok = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        QTest::keyClick(ok, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), table);
        QTest::keyClick(table, closing);
        EXPECT_FALSE(box->isVisible());
    }
}
