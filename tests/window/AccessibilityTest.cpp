// The window as a screen reader and a keyboard user meet it: every control's accessible interface
// has a name of its own, the grids are named tables with their heading row as column headers,
// the marker is told in the program fields' descriptions, each grid is one Tab stop, and the
// buttons and menu commands work without a mouse.

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>

#include <functional>
#include <map>
#include <set>

#include "WindowFixture.h"

namespace {

QString Told(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QStringLiteral("(no accessible interface)");
}

// The roles a user tabs to or chooses, which need a name of their own.
const std::set<QAccessible::Role> CommandRoles
    = {QAccessible::EditableText, QAccessible::Button, QAccessible::Table, QAccessible::MenuItem};

// Every interface under `accessible` with one of CommandRoles, with its name, each once.
void CollectNamed(QAccessibleInterface* accessible, std::multimap<QString, QAccessible::Role>& names,
                  std::set<QAccessibleInterface*>& seen)
{
    if (!seen.insert(accessible).second)
        return;
    if (CommandRoles.contains(accessible->role()))
        names.emplace(accessible->text(QAccessible::Name), accessible->role());
    if (accessible->role() == QAccessible::Table)
        return;  // its cells are read through the table
    for (int i = 0; i < accessible->childCount(); ++i)
        if (QAccessibleInterface* child = accessible->child(i))
            CollectNamed(child, names, seen);
}

}  // namespace

class Accessibility : public WindowFixture {
protected:
    // Keys go to the focus widget of the active window.
    Accessibility()
    {
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // Each program row's description: 'g' just executed, 'y' next, '.' nothing; a row tells one.
    std::string ToldRows() const
    {
        const QString prev = QString::fromStdU16String(std::u16string(TForm1::PrevPCDescription()));
        const QString next = QString::fromStdU16String(std::u16string(TForm1::CurrentDescription()));
        std::string rows;
        for (int word = 0; word < 16; ++word) {
            const QString text = Told(Cell(word, 0), QAccessible::Description);
            for (int byte = 1; byte < 8; ++byte)
                if (Told(Cell(word, byte), QAccessible::Description) != text)
                    return "row " + std::to_string(word) + " tells two things";
            rows += text.isEmpty() ? '.' : text == prev ? 'g' : text == next ? 'y' : '?';
        }
        return rows;
    }

    QTableWidget* Grid(int number) const
    {
        return Window->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(number));
    }
};

TEST_F(Accessibility, EveryControlIsNamedFromTheLayoutTable)
{
    for (const TControl& control : Controls()) {
        if (control.Kind == TControlKind::Label)
            continue;
        auto* widget = Window->findChild<QWidget*>(QString::fromLatin1(control.Name.data(), control.Name.size()));
        ASSERT_NE(widget, nullptr) << control.Name;
        EXPECT_EQ(Told(widget, QAccessible::Name).toStdU16String(), control.AccessibleName) << control.Name;
        EXPECT_EQ(Told(widget, QAccessible::Description).toStdU16String(), control.AccessibleDescription)
            << control.Name;
    }
}

// What the accessibility tree offers, not what the code set: every field, button, grid and menu
// item has a name, and no two share one. The menu's sixth item has an empty caption as laid out,
// and so no name.
TEST_F(Accessibility, TreeHoldsNoUnnamedOrRepeatedControl)
{
    std::multimap<QString, QAccessible::Role> names;
    std::set<QAccessibleInterface*> seen;
    CollectNamed(QAccessible::queryAccessibleInterface(Window.get()), names, seen);
    for (QMenu* menu : Window->menuBar()->findChildren<QMenu*>())
        CollectNamed(QAccessible::queryAccessibleInterface(menu), names, seen);

    std::map<QAccessible::Role, int> counts;
    for (const auto& [name, role] : names)
        ++counts[role];
    EXPECT_EQ(counts[QAccessible::EditableText], 181);
    EXPECT_EQ(counts[QAccessible::Table], 4);
    EXPECT_EQ(counts[QAccessible::Button], 3);
    EXPECT_EQ(names.count(QString()), 1u) << "only the empty menu item";
    for (const auto& [name, role] : names) {
        if (!name.isEmpty()) {
            EXPECT_EQ(names.count(name), 1u) << Cp1251Bytes(name) << " is repeated";
        }
    }
}

TEST_F(Accessibility, GridsAreNamedTablesWithTheirHeadingRowAsColumnHeaders)
{
    for (const TGrid& contents : Grids()) {
        SCOPED_TRACE(std::string(contents.Name));
        auto* grid = Window->findChild<QTableWidget*>(QString::fromLatin1(contents.Name.data(), contents.Name.size()));
        ASSERT_NE(grid, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(grid);
        ASSERT_EQ(accessible->role(), QAccessible::Table);
        QAccessibleTableInterface* table = accessible->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), contents.Rows - 1);
        ASSERT_EQ(table->columnCount(), contents.Columns);
        for (int c = 0; c < contents.Columns; ++c)
            EXPECT_EQ(table->columnDescription(c).toStdU16String(), contents.Cell(0, c)) << c;
        EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name).toStdU16String(), contents.Cell(1, 1));
    }
}

TEST_F(Accessibility, ProgramRowsTellTheMarkerInTheirDescriptions)
{
    EXPECT_EQ(ToldRows(), "................");
    Click("Button5");
    EXPECT_EQ(ToldRows(), "gy..............");
    Click("Button5");
    EXPECT_EQ(ToldRows(), ".gy.............");
    Click("Button3");
    EXPECT_EQ(ToldRows(), "................");
}

// A field the last step changed says so in its description, in words.
TEST_F(Accessibility, ChangedFieldsTellItInTheirDescriptions)
{
    Click("Button5");
    EXPECT_EQ(Cp1251Bytes(Told(Field("PCEdit"), QAccessible::Description)),
              "\xE8\xE7\xEC\xE5\xED\xE5\xED\xEE");  // "изменено"
    EXPECT_TRUE(Told(Field("SPEdit"), QAccessible::Description).isEmpty());
    Click("Button3");
    EXPECT_TRUE(Told(Field("PCEdit"), QAccessible::Description).isEmpty());
}

// What a screen reader reads at once: an object of the role notification, named with the status
// text and shown anew at each command, also when the text is the same (the window's AT-SPI check
// sees it go out); the focus stays where it was.
TEST_F(Accessibility, StatusIsToldByANotification)
{
    auto* announcer = Window->findChild<QWidget*>(QStringLiteral("Announcer"));
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(told->role(), QAccessible::Notification);
    EXPECT_FALSE(told->state().focusable);

    struct TShown : QObject {
        int Times = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            Times += event->type() == QEvent::Show;
            return false;
        }
    } shown;
    announcer->installEventFilter(&shown);
    Type(Cell(0, 6), QStringLiteral("0001"));  // CA: Jmp to word 0, the same sentence at every step
    auto* step = Window->findChild<QPushButton*>(QStringLiteral("Button5"));
    auto* status = Window->statusBar()->findChild<QLabel*>(QStringLiteral("Status"));
    step->setFocus();
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(step, Qt::Key_Space);
        ASSERT_FALSE(status->text().isEmpty());
        EXPECT_EQ(told->text(QAccessible::Name), status->text());
        EXPECT_EQ(shown.Times, press);
        EXPECT_TRUE(announcer->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), step);
    }
    EXPECT_TRUE(Told(step, QAccessible::Description).isEmpty());
}

TEST_F(Accessibility, EachGridIsOneTabStopAndArrowsMoveInside)
{
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        QTableWidget* grid = Grid(number);
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->currentColumn(), 1);
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Grid(number + 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

TEST_F(Accessibility, ButtonsWorkFromTheKeyboard)
{
    QWidget* step = Window->findChild<QPushButton*>(QStringLiteral("Button5"));
    Edit(149)->setFocus();
    QTest::keyClick(Edit(149), Qt::Key_Backtab);  // the decode lines follow Button5 in tab order
    ASSERT_EQ(QApplication::focusWidget(), step);
    QTest::keyClick(step, Qt::Key_Space);
    EXPECT_EQ(Field("PCEdit")->text(), "0001");
}

// Alt puts the menu bar in keyboard mode and Down opens "Файл" at its first item; F10 opens it
// there at once. The arrows and Enter then choose "Сохранить как", whose dialog opens.
TEST_F(Accessibility, MenuCommandsWorkFromTheKeyboard)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Alt",
         [](QWidget* focus) {
             QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
             QTest::keyRelease(focus, Qt::Key_Alt);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
         }},
        {"F10", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_F10); }},
    };
    for (const auto& [key, open] : ways) {
        SCOPED_TRACE(key);
        Edit(1)->setFocus();
        open(Edit(1));
        auto* file = Window->findChild<QMenu*>(QStringLiteral("N1"));
        ASSERT_TRUE(file->isVisible());
        ASSERT_NE(file->activeAction(), nullptr);
        EXPECT_EQ(file->activeAction()->objectName(), "mnuNew");
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(file, Qt::Key_Down);
        ASSERT_EQ(file->activeAction()->objectName(), "mnuSaveAs");
        Script.ChosenNames.push_back(std::nullopt);
        QTest::keyClick(file, Qt::Key_Return);
        EXPECT_FALSE(file->isVisible());
        EXPECT_EQ(Script.Opened.size(), 1u);
        Script.Opened.clear();
    }
}

// A decode line wider than its field shows its start, as the trainer's does, and tells its whole
// text as its tooltip and accessible description, typed or loaded.
TEST_F(Accessibility, ALongDecodeLineShowsItsStartAndTellsItsWholeText)
{
    // Word 0: F/2 into RON(B) and RQ, operands RON(A) and RON(B), S-R-1+CO, Jsnc4.
    const std::pair<int, const char*> fields[] = {{3, "0001"}, {4, "0001"}, {5, "0100"}, {6, "1011"}};
    for (const auto& [byte, text] : fields)
        Type(Cell(0, byte), QString::fromLatin1(text));
    Click("Button2");
    QLineEdit* line = Edit(FirstDecodeEdit);
    const QString text = line->text();
    ASSERT_GT(line->fontMetrics().horizontalAdvance(text), line->width()) << Cp1251Bytes(text);
    EXPECT_EQ(line->cursorPosition(), 0);
    // Where the first and the last character are drawn, as a screen reader's magnifier finds them.
    QAccessibleTextInterface* drawn = QAccessible::queryAccessibleInterface(line)->textInterface();
    const QRect field(line->mapToGlobal(QPoint(0, 0)), line->size());
    EXPECT_TRUE(field.contains(drawn->characterRect(0))) << "the first character shows";
    EXPECT_FALSE(field.contains(drawn->characterRect(text.size() - 1))) << "the end is cut, not the start";
    EXPECT_EQ(line->toolTip(), text);
    EXPECT_EQ(Told(line, QAccessible::Description), text);

    Type(line, QStringLiteral("typed"));
    EXPECT_EQ(line->toolTip(), "typed");
    EXPECT_EQ(Told(line, QAccessible::Description), "typed");
    EXPECT_TRUE(Edit(FirstDecodeEdit + 1)->toolTip().isEmpty() == Edit(FirstDecodeEdit + 1)->text().isEmpty());
}

// The examples from the keyboard: the menu key, Right twice to "Сервис", Right into the
// examples, Enter on the first: its program opens and its box tells what it does.
TEST_F(Accessibility, AnExampleOpensFromTheKeyboard)
{
    Edit(1)->setFocus();
    QTest::keyClick(Edit(1), Qt::Key_F10);
    auto* file = Window->findChild<QMenu*>(QStringLiteral("N1"));
    auto* tools = Window->findChild<QMenu*>(QStringLiteral("mnuTools"));
    auto* examples = Window->findChild<QMenu*>(QStringLiteral("mnuExamples"));
    ASSERT_TRUE(file->isVisible());
    QTest::keyClick(file, Qt::Key_Right);  // "Отчет", which opens no menu
    EXPECT_FALSE(file->isVisible());
    QTest::keyClick(Window->menuBar(), Qt::Key_Right);  // "Сервис", open at its first entry
    ASSERT_TRUE(tools->isVisible());
    ASSERT_EQ(tools->activeAction(), examples->menuAction());
    QTest::keyClick(tools, Qt::Key_Right);
    ASSERT_TRUE(examples->isVisible());
    ASSERT_NE(examples->activeAction(), nullptr);
    EXPECT_EQ(examples->activeAction()->objectName(), "mnuExampleFirst");
    QTest::keyClick(examples, Qt::Key_Return);
    EXPECT_FALSE(examples->isVisible());
    ASSERT_EQ(Script.Informed.size(), 1u);
    EXPECT_TRUE(Window->windowTitle().endsWith("first.rom"));
    EXPECT_EQ(Cell(0, 0)->text(), "0101");
}

TEST_F(Accessibility, EscapeClosesTheMenuAndGivesTheFocusBack)
{
    Edit(37)->setFocus();
    QTest::keyClick(Edit(37), Qt::Key_F10);
    auto* file = Window->findChild<QMenu*>(QStringLiteral("N1"));
    ASSERT_TRUE(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the bar leaves keyboard mode
    EXPECT_EQ(QApplication::focusWidget(), Edit(37));
    EXPECT_EQ(Window->menuBar()->activeAction(), nullptr);
}
