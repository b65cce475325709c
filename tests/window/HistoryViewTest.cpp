// The step back and the history view in the real window: steps taken with F8 and walked back
// with Shift+F8 leave the bench as it was before them; F9 opens the history beside the bench,
// whose rows are the form's and whose chosen row takes the bench to that step.

#include <QAbstractItemModel>
#include <QApplication>
#include <QDockWidget>
#include <QTableView>

#include <QAction>

#include <cstring>
#include <random>

#include "BenchField.h"
#include "Examples.h"
#include "RomFile.h"
#include "TestFolder.h"
#include "WindowFixture.h"

namespace {

class HistoryInWindow : public WindowFixture {
protected:
    HistoryInWindow()
    {
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // Every field's text and whether it shows the changed cue, and every row's colour and words.
    QStringList Bench() const
    {
        QStringList shown;
        for (const TBenchField* field : Window->findChildren<TBenchField*>())
            shown << field->objectName() + QLatin1Char('=') + field->text() + (field->Changed() ? "*" : "");
        for (int word = 0; word < 16; ++word)
            shown << RowColour(word).name() + Cell(word, 0)->accessibleDescription();
        return shown;
    }

    // A random program and registers typed into the panels, then loaded.
    void LoadRandom(std::mt19937& random)
    {
        for (int number = 1; number < FirstDecodeEdit; ++number)
            Edit(number)->setText(QString::number(random() % 16, 2).rightJustified(4, QLatin1Char('0')));
        Click("Button2");
    }

    QTableView* Table() const { return Window->findChild<QTableView*>(QStringLiteral("HistoryTable")); }
};

TEST_F(HistoryInWindow, StepsWalkedBackLeaveTheBenchAsItWas)
{
    std::mt19937 random(7);
    for (const int steps : {1, 40, 1000}) {
        SCOPED_TRACE(steps);
        LoadRandom(random);
        const QStringList before = Bench();
        QWidget* from = Edit(20);
        from->setFocus();
        QStringList afterFirst;
        for (int k = 0; k < steps; ++k) {
            QTest::keyClick(from, Qt::Key_F8);
            if (k == 0)
                afterFirst = Bench();
        }
        for (int k = steps; k > 0; --k) {
            QTest::keyClick(from, Qt::Key_F8, Qt::ShiftModifier);
            if (k == 2) {
                EXPECT_EQ(Bench(), afterFirst);
            }
        }
        EXPECT_EQ(Bench(), before);
    }
    EXPECT_TRUE(Script.Errors.empty());
}

TEST_F(HistoryInWindow, F9OpensTheHistoryWhoseRowsTakeTheBenchThere)
{
    std::mt19937 random(11);
    LoadRandom(random);
    QWidget* from = Edit(3);
    from->setFocus();
    std::vector<QStringList> shown{Bench()};
    for (int k = 0; k < 30; ++k) {
        QTest::keyClick(from, Qt::Key_F8);
        shown.push_back(Bench());
    }
    QTest::keyClick(from, Qt::Key_F9);
    QTableView* table = Table();
    ASSERT_NE(table, nullptr);
    auto* dock = Window->findChild<QDockWidget*>(QStringLiteral("HistoryDock"));
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_FALSE(table->accessibleName().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([table] { return table->hasFocus(); }));

    const QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 31);
    EXPECT_EQ(table->currentIndex().row(), 30);
    const TForm1::THistoryRow row = Window->Form.HistoryRow(12);
    EXPECT_EQ(model->data(model->index(12, 0)).toString().toStdU16String(), row.Number);
    EXPECT_EQ(model->data(model->index(12, 1)).toString().toStdU16String(), row.Word);
    EXPECT_EQ(model->data(model->index(12, 2)).toString().toStdU16String(), row.Sentence);

    // Up to row 12 by the keyboard, then Enter: the bench as it was after step 12.
    for (int k = 30; k > 12; --k)
        QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(Bench(), shown[12]);
    // Shift+F8 from the history too; the table follows the bench.
    QTest::keyClick(table, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(Bench(), shown[11]);
    EXPECT_EQ(table->currentIndex().row(), 11);

    // A step drops the steps after the bench's; a load leaves the start alone.
    QTest::keyClick(from, Qt::Key_F8);
    EXPECT_EQ(model->rowCount(), 13);
    Click("Button2");
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_TRUE(Script.Errors.empty());
}

// The first example against a reference that adds 4 instead of 3 in word 1: the comparison from
// the menu takes the bench to step 2 and opens the history on that row.
TEST_F(HistoryInWindow, TheComparisonGoesToTheStepThatDiffers)
{
    const auto first = std::ranges::find_if(Examples, [](const TExample& example) { return example.File == "first"; });
    ASSERT_NE(first, std::end(Examples));
    TMachineState reference{};
    std::memcpy(reference.ProgMem, ExampleProgram(*first).data(), RomSize);
    reference.ProgMem[1].D = 4;
    TTestFolder folder;
    const std::string name = folder.Path("reference.rom");
    WriteRomFile(reference, name);

    Window->findChild<QAction*>(QString::fromLatin1(first->MenuName.data(), qsizetype(first->MenuName.size())))->trigger();
    Script.ChosenNames.push_back(QString::fromStdString(name).toStdU16String());
    Window->findChild<QAction*>(QStringLiteral("mnuCompare"))->trigger();
    EXPECT_TRUE(Script.Errors.empty());
    QTableView* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_EQ(Field("PCEdit")->text(), "0010");
    EXPECT_EQ(Edit(FirstRONEdit + 1)->text(), "1000");
}

}  // namespace
