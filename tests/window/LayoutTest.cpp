// The window as it stands after start-up: every control made from the layout table at its place
// with its text, the menu, the tab order, the reference grids and the first state of the panels.

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>

#include <vector>

#include "Examples.h"
#include "TestBytes.h"
#include "WindowFixture.h"

namespace {

// Each entry is looked up by object name and compared whole. The text is held as Windows-1251
// bytes because the tests compare it with Cp1251Bytes of the widget's text. Grids carry an empty
// text since only line edits and push buttons have their text checked.
struct TPlace {
    const char* Name;
    QRect Geometry;
    std::string Text;  // Windows-1251
};

// Every rectangle is left, top, width, height in the client area's coordinates. The test needs
// each control to be a direct child of the client area standing exactly there, so moving or
// resizing any control means changing its entry here.
const TPlace NamedControls[] = {
    {"PCEdit", {549, 35, 36, 21}, "0000"},
    {"SPEdit", {600, 35, 34, 21}, "0000"},
    {"VU1OutEdit", {552, 155, 42, 21}, "0000"},
    {"VS1OutEdit", {600, 155, 44, 21}, "0000"},
    {"C4FlagEdit", {577, 216, 24, 21}, "0"},
    {"OVRFlagEdit", {604, 216, 24, 21}, "0"},
    {"F3FlagEdit", {630, 216, 23, 21}, "0"},
    {"ZFlagEdit", {654, 216, 22, 21}, "0"},
    {"PFlagEdit", {684, 216, 26, 21}, "0"},
    {"GFlagEdit", {712, 216, 25, 21}, "0"},
    {"FlagsEdit", {739, 216, 38, 21}, "0000"},
    {"C4StRegEdit", {577, 240, 24, 21}, "0"},
    {"OVRStRegEdit", {604, 240, 24, 21}, "0"},
    {"F3StRegEdit", {630, 240, 23, 21}, "0"},
    {"ZStRegEdit", {654, 240, 22, 21}, "0"},
    {"StRegEdit", {739, 240, 38, 21}, "0000"},
    {"RQEdit", {2, 468, 38, 21}, "0000"},
    {"Button5",
     {549, 291, 127, 25},
     "\xC2\xFB\xEF\xEE\xEB\xED\xE8\xF2\xFC \xEA\xEE\xEC\xE0\xED\xE4\xFB"},  // "Выполнить команды"
    {"Button3",
     {549, 327, 127, 25},
     "\xD1\xE1\xF0\xEE\xF1 \xF0\xE5\xE3\xE8\xF1\xF2\xF0. \xE8 \xF4\xEB\xE0\xE3."},  // "Сброс регистр. и флаг."
    {"Button2",
     {549, 366, 121, 26},
     "\xC7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC \xEA\xEE\xEC\xE0\xE4\xFB"},  // "Загрузить комады"
    {"StringGrid1", {2, 504, 205, 156}, ""},
    {"StringGrid2", {219, 504, 214, 156}, ""},
    {"StringGrid3", {447, 502, 217, 156}, ""},
    {"StringGrid4", {677, 366, 102, 292}, ""},
};

// Program panel: left and width of bytes 0 (D) to 7 (AR); row tops of words 0 to 15.
const std::pair<int, int> ProgColumns[8]
    = {{504, 33}, {472, 33}, {440, 33}, {393, 45}, {342, 48}, {290, 49}, {253, 33}, {221, 33}};
// Row tops step by 24 within a group of four words and by 32 between groups, for example 107 to
// 139 after word 3. The program cells, the decode lines and the four stack slots all take their
// tops from this one table.
const int RowTops[16] = {35, 59, 83, 107, 139, 163, 187, 211, 243, 267, 291, 315, 347, 371, 395, 419};
// Indexed by byte like ProgColumns, so every word starts with byte 3 reading "0100" and byte 0
// reading "0000".
const char* const DefaultWord[8] = {"0000", "0000", "0000", "0100", "0111", "0001", "0010", "0000"};
// Lefts step by 32 except between registers 7 and 8, where 272 goes to 312, a 40-pixel gap between
// the two halves of the row.
const int RONLefts[16] = {48, 80, 112, 144, 176, 208, 240, 272, 312, 344, 376, 408, 440, 472, 504, 536};

// A label is matched by its text and its position together. That keeps the numbers 0 to 15 and any
// repeated text apart, because each entry names one place.
struct TLabelPlace {
    std::string Text;  // Windows-1251
    int Left;
    int Top;
};
// The client area's label count must equal this table's size, so a label added to the window
// without an entry here fails the test. The first three tops are negative, which puts those
// headings just above the client area's top edge.
const TLabelPlace Labels[] = {
    {"\xCA\xF3\xE4\xE0", 301, -1},          // "Куда"
    {"\xCE\xF2\xEA\xF3\xE4\xE0", 350, -2},  // "Откуда"
    {"F(\xC0\xCB\xD3)", 397, -1},           // "F(АЛУ)"
    {"AR", 229, 18},
    {"CA", 261, 17},
    {"M1 I (6-8)", 292, 17},
    {"M0 I (0-2)", 344, 17},
    {"CO I (3-5)", 395, 17},
    {"A", 453, 16},
    {"B", 484, 16},
    {"D", 516, 16},
    {"\xD0\xE0\xF1\xF8\xE8\xF4\xF0\xEE\xE2\xEA\xE0 \xEA\xEE\xEC\xE0\xED\xE4\xFB", 29, 15},  // "Расшифровка команды"
    {"PC", 554, 17},
    {"SP", 617, 19},
    {"\xD1\xF2\xE5\xEA", 644, 19},  // "Стек"
    {"VU1Out", 553, 136},
    {"VS1Out", 601, 136},
    {"C4", 582, 198},
    {"OVR", 605, 198},
    {"F3", 636, 198},
    {"Z", 660, 198},
    {"P", 690, 198},
    {"G", 718, 198},
    {"Flags", 547, 222},
    {"StReg", 545, 245},
    {"PQ", 4, 445},
    {"\xD0\xCE\xCD", 53, 445},  // "РОН"
    {"0", 208, 38},
    {"1", 208, 63},
    {"2", 208, 87},
    {"3", 208, 112},
    {"4", 208, 142},
    {"5", 208, 167},
    {"6", 208, 191},
    {"7", 208, 216},
    {"8", 208, 246},
    {"9", 208, 271},
    {"10", 204, 295},
    {"11", 204, 320},
    {"12", 204, 350},
    {"13", 204, 375},
    {"14", 204, 399},
    {"15", 204, 424},
};

// "Эмулятор микротренажера Ventrik    "
const std::string CaptionPrefix
    = "\xDD\xEC\xF3\xEB\xFF\xF2\xEE\xF0 \xEC\xE8\xEA\xF0\xEE\xF2\xF0\xE5\xED\xE0\xE6\xE5\xF0\xE0 Ventrik    ";

using TGridTexts = std::vector<std::vector<std::string>>;
// The first row of each grid's table is its headings and the rest are its cells, so a table has
// one entry more than the grid's row count. For example, the fourth table has 17 entries for 16
// rows.
const TGridTexts GridTexts[4] = {
    {
        {"I3-5", "\xD4\xF3\xED\xEA\xF6\xE8\xFF \xC0\xCB\xD3(F)", "C0=0", "C0=1"},  // "Функция АЛУ(F)"
        {"000", " R + S + CO", "0000", "1000"},
        {"001", " S -- R --1 + CO", "0001", "1001"},
        {"010", " R -- S --1 + CO", "0010", "1010"},
        {"011", " R v S", "0011", "1011"},
        {"100", " R * S", "0100", "1100"},
        {"101", "/R * S", "0101", "1101"},
        {"110", " R(+)S", "0110", "1110"},
        {"111", "/R/(+)/S", "0111", "1111"},
    },
    {
        {"I0-2", "\xCE\xEF\xE5\xF0.R", "\xCE\xEF\xE5\xF0.S",
         "\xCC"
         "0=0",
         "\xCC"
         "0=1"},                                                  // "Опер.R", "Опер.S", "М0=0", "М0=1"
        {"000", "\xD0\xCE\xCD(\xC0)", "  PQ", "0000", "1000"},    // "РОН(А)"
        {"001", "\xD0\xCE\xCD(\xC0)", "POH(B)", "0001", "1001"},  // "РОН(А)"
        {"010", "  0", "  PQ", "0010", "1010"},
        {"011", "  0", "POH(B)", "0011", "1011"},
        {"100", "  0", "POH(A)", "0100", "1100"},
        {"101", "  D", "POH(A)", "0101", "1101"},
        {"110", "  D", "  PQ", "0110", "1110"},
        {"111", "  D", "   0", "0111", "1111"},
    },
    {
        {"I6-8", "\xD2\xE8\xEF \xE7\xE0\xE3\xF0\xF3\xE7\xEA\xE8", "M1=0", "M1=1"},  // "Тип загрузки"
        {"000", "  F-->PQ", "0000", "1000"},
        {"001", "\xCD\xE5\xF2 \xE7\xE0\xE3\xF0\xF3\xE7\xEA\xE8", "0001", "1001"},  // "Нет загрузки"
        {"010", " F-->POH(B)", "0010", "1010"},
        {"011", " F-->POH(B)", "0011", "1011"},
        {"100", "F/2-->POH(B),Q/2-->PQ", "0100", "1100"},
        {"101", "F/2-->POH(B)", "0101", "1101"},
        {"110", "2F-->POH(B),2Q-->PQ", "0110", "1110"},
        {"111", "2F-->POH(B)", "0111", "1111"},
    },
    {
        {"CA", "\xCF\xE5\xF0\xE5\xF5\xEE\xE4", "\xB9"},  // "Переход", "№"
        {"0000", " Jnz", " 0"},
        {"0001", " Jmp", " 1"},
        {"0010", "Jnxt", " 2"},
        {"0011", "Jadr", " 3"},
        {"0100", "Clnz", " 4"},
        {"0101", "Call", " 5"},
        {"0110", "Ret", " 6"},
        {"0111", "Jsp", " 7"},
        {"1000", "Jsnz", " 8"},
        {"1001", "Push", " 9"},
        {"1010", "Pop", " 10"},
        {"1011", "Jsnc4", " 11"},
        {"1100", "Jz", " 12"},
        {"1101", "Jf3", " 13"},
        {"1110", "Jovr", " 14"},
        {"1111", "Jc4", " 15"},
    },
};

}  // namespace

using Layout = WindowFixture;

// Equal minimum and maximum sizes pin the client area at 785 x 665. The caption's prefix already
// ends in four spaces, so with the five added here the title ends in nine spaces.
TEST_F(Layout, WindowIsForm1WithAFixedClientArea)
{
    EXPECT_EQ(Window->objectName(), "Form1");
    EXPECT_EQ(Client()->minimumSize(), QSize(785, 665));
    EXPECT_EQ(Client()->maximumSize(), QSize(785, 665));
    EXPECT_EQ(Cp1251Bytes(Window->windowTitle()), CaptionPrefix + "     ");
}

// On a screen with room for it (the tests' 1366 x 768 at a scale factor of 1) the window shows
// the whole client area right under the menu bar, with no scroll bar, and the status line under
// it.
TEST_F(Layout, TheWholeBenchShowsWithoutScrollBarsWhereTheScreenHasRoom)
{
    // The window must be exposed before its scroll bars' visibility and the viewport's size mean
    // anything, because they settle only when the window is laid out on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    auto* scroll = Window->findChild<QScrollArea*>(QStringLiteral("BenchScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    // A viewport exactly the client area's size leaves neither spare room nor a hidden strip of
    // the bench.
    EXPECT_EQ(scroll->viewport()->size(), QSize(785, 665));
    EXPECT_EQ(Client()->mapTo(Window.get(), QPoint(0, 0)), QPoint(0, Window->menuBar()->height()));
    // The height is the sum of the three parts, so any margin or frame added between them breaks
    // this equality.
    EXPECT_EQ(Window->size(), QSize(785, 665 + Window->menuBar()->height() + Window->statusBar()->height()));
}

// Only line edits and push buttons have their text checked. The grids in the table get just their
// parent and geometry compared, because both casts give null for them.
TEST_F(Layout, NamedControlsStandAtTheirPlacesWithTheirTexts)
{
    for (const TPlace& place : NamedControls) {
        SCOPED_TRACE(place.Name);
        auto* widget = Window->findChild<QWidget*>(QString::fromLatin1(place.Name));
        ASSERT_NE(widget, nullptr);
        // Controls nested in another container would still be found by findChild, so this line is
        // what keeps them directly on the client area.
        EXPECT_EQ(widget->parentWidget(), Client());
        EXPECT_EQ(widget->geometry(), place.Geometry);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(Cp1251Bytes(edit->text()), place.Text);
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(Cp1251Bytes(button->text()), place.Text);
        }
    }
}

// Program cells take their left and width from ProgColumns by byte and their top from RowTops by
// word. All cells are 21 pixels high. For example, word 4 byte 3 must stand at (393, 139) and be
// 45 wide.
TEST_F(Layout, NumberedFieldsFollowTheirPanels)
{
    for (int word = 0; word < 16; ++word) {
        for (int byte = 0; byte < 8; ++byte) {
            SCOPED_TRACE(testing::Message() << "word " << word << " byte " << byte);
            QLineEdit* cell = Cell(word, byte);
            EXPECT_EQ(cell->geometry(), QRect(ProgColumns[byte].first, RowTops[word], ProgColumns[byte].second, 21));
            EXPECT_EQ(cell->text(), DefaultWord[byte]);
        }
        QLineEdit* decode = Edit(FirstDecodeEdit + word);
        EXPECT_EQ(decode->geometry(), QRect(2, RowTops[word], 202, 21));
        EXPECT_TRUE(decode->text().isEmpty());
    }
    // The stack slots reuse the tops of words 0 to 3.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Edit(FirstStackEdit + slot)->geometry(), QRect(637, RowTops[slot], 38, 21));
        EXPECT_EQ(Edit(FirstStackEdit + slot)->text(), "0000");
    }
    // The 16 registers share one row, top 468, each 33 pixels wide at its RONLefts entry and
    // starting at "0000".
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Edit(FirstRONEdit + i)->geometry(), QRect(RONLefts[i], 468, 33, 21));
        EXPECT_EQ(Edit(FirstRONEdit + i)->text(), "0000");
    }
}

// The count check catches extra labels, and find_if catches any entry without a label of that text
// at that place.
TEST_F(Layout, LabelsStandAtTheirPlacesAndHeadingLettersAreLarger)
{
    const QList<QLabel*> all = Client()->findChildren<QLabel*>();
    EXPECT_EQ(all.size(), int(std::size(Labels)));
    for (const TLabelPlace& place : Labels) {
        SCOPED_TRACE(place.Text);
        const auto found = std::find_if(all.begin(), all.end(), [&](QLabel* label) {
            return Cp1251Bytes(label->text()) == place.Text && label->pos() == QPoint(place.Left, place.Top);
        });
        ASSERT_NE(found, all.end());
        // Only the single letters A, B and D use the 13-pixel font. Every other label, including
        // "0" to "15", must be 11 pixels.
        const bool large = place.Text == "A" || place.Text == "B" || place.Text == "D";
        EXPECT_EQ(QFontInfo((*found)->font()).pixelSize(), large ? 13 : 11);
        // A label narrower than its size hint would clip its own text.
        EXPECT_GE((*found)->width(), (*found)->sizeHint().width());  // nothing cut off
    }
}

// The top level has exactly three entries in this order: the File menu, a Report entry with no
// submenu, and the Tools menu.
TEST_F(Layout, MenuBarHoldsTheFileMenuTheReportItemAndTheToolsMenu)
{
    const QList<QAction*> top = Window->menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    QMenu* file = top[0]->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->objectName(), "N1");
    EXPECT_EQ(Cp1251Bytes(file->title()), "\xD4\xE0\xE9\xEB");  // "Файл"
    const std::pair<const char*, std::string> items[] = {
        {"mnuNew", "\xCD\xEE\xE2\xFB\xE9"},                                  // "Новый"
        {"mnuOpen", "\xCE\xF2\xEA\xF0\xFB\xF2\xFC"},                         // "Открыть"
        {"mnuSave", "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC"},                 // "Сохранить"
        {"mnuSaveAs", "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC \xEA\xE0\xEA"},  // "Сохранить как"
        {"mnuClose", "\xC2\xFB\xE9\xF2\xE8"},                                // "Выйти"
        {"", ""},
    };
    // The last of the six File entries has an empty object name and empty text, and both are
    // compared like the others.
    const QList<QAction*> actions = file->actions();
    ASSERT_EQ(actions.size(), int(std::size(items)));
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->objectName(), items[i].first);
        EXPECT_EQ(Cp1251Bytes(actions[i]->text()), items[i].second);
    }
    EXPECT_EQ(top[1]->objectName(), "mnuReport");
    EXPECT_EQ(Cp1251Bytes(top[1]->text()), "\xCE\xF2\xF7\xE5\xF2");  // "Отчет"
    EXPECT_EQ(top[1]->menu(), nullptr);

    // Ventrik's own menu after the trainer's: the examples in a submenu, each by its title, then
    // the lab check, the step back, the history and the comparison; the program's link is the
    // page's alone.
    QMenu* tools = top[2]->menu();
    // The Tools menu's whole action list is compared at once, so its order is fixed and any extra
    // entry fails. The examples submenu counts through its menuAction as the first entry.
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->objectName(), "mnuTools");
    EXPECT_EQ(Cp1251Bytes(tools->title()), "\xD1\xE5\xF0\xE2\xE8\xF1");  // "Сервис"
    auto* examples = tools->findChild<QMenu*>(QStringLiteral("mnuExamples"));
    ASSERT_NE(examples, nullptr);
    auto* check = Window->findChild<QAction*>(QStringLiteral("mnuCheckLab"));
    ASSERT_NE(check, nullptr);
    auto* stepBack = Window->findChild<QAction*>(QStringLiteral("mnuStepBack"));
    ASSERT_NE(stepBack, nullptr);
    auto* history = Window->findChild<QAction*>(QStringLiteral("mnuHistory"));
    ASSERT_NE(history, nullptr);
    auto* compare = Window->findChild<QAction*>(QStringLiteral("mnuCompare"));
    ASSERT_NE(compare, nullptr);
    // These are found anywhere under the window, and the list comparison below then ties each one
    // to the Tools menu.
    auto* path = Window->findChild<QAction*>(QStringLiteral("mnuDataPath"));
    ASSERT_NE(path, nullptr);
    auto* keys = Window->findChild<QAction*>(QStringLiteral("mnuKeys"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(tools->actions(), (QList<QAction*>{examples->menuAction(), check, stepBack, history, compare, path, keys}));
    EXPECT_EQ(Cp1251Bytes(stepBack->text()), "\xD8\xE0\xE3 \xED\xE0\xE7\xE0\xE4");  // "Шаг назад"
    EXPECT_EQ(Cp1251Bytes(history->text()), "\xC8\xF1\xF2\xEE\xF0\xE8\xFF \xF8\xE0\xE3\xEE\xE2");  // "История шагов"
    // HexBytes turns the spaced hex string into the bytes that Cp1251Bytes is compared with.
    EXPECT_EQ(Cp1251Bytes(path->text()), HexBytes("D2 F0 E0 EA F2 20 E4 E0 ED ED FB F5"));  // "Тракт данных"
    EXPECT_EQ(Cp1251Bytes(keys->text()), "\xCA\xEB\xE0\xE2\xE8\xF8\xE8");  // "Клавиши"
    EXPECT_EQ(Cp1251Bytes(examples->title()), "\xCF\xF0\xE8\xEC\xE5\xF0\xFB");  // "Примеры"
    EXPECT_EQ(Cp1251Bytes(check->text()),  // "Проверить по лабораторной..."
              HexBytes("CF F0 EE E2 E5 F0 E8 F2 FC 20 EF EE 20 EB E0 E1 EE F0 E0 F2 EE F0 ED EE E9 2E 2E 2E"));
    // Searching the whole window makes sure no action of this name exists anywhere, not only that
    // none sits in the Tools menu.
    EXPECT_EQ(Window->findChild<QAction*>(QStringLiteral("mnuCopyLink")), nullptr);
    // The submenu follows the Examples table in order. Each entry's object name is its MenuName,
    // and its text is the bench text of its Title.
    const QList<QAction*> entries = examples->actions();
    ASSERT_EQ(entries.size(), int(std::size(Examples)));
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->objectName().toStdString(), Examples[i].MenuName);
        EXPECT_EQ(entries[i]->text().toStdU16String(), BenchText(Examples[i].Title));
    }
}

// The window grows by the status line under the bench, whose client area keeps its size.
TEST_F(Layout, StatusLineStandsUnderTheBench)
{
    // The status line is a label named "Status" inside the status bar, not the bar's own message
    // area.
    QStatusBar* bar = Window->statusBar();
    auto* line = bar->findChild<QLabel*>(QStringLiteral("Status"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Client()->size(), QSize(785, 665));
    // QRect::bottom is top plus height minus one, so the bar must start at least at the first
    // pixel below the central widget.
    EXPECT_GE(bar->geometry().top(), Window->centralWidget()->geometry().bottom() + 1);
    EXPECT_GE(bar->width(), 785);
    // StatusLineHeight comes from the fixture, and the step-sentence test in LanguageTest relies
    // on the same label's height for its two lines.
    EXPECT_EQ(line->height(), StatusLineHeight);
    EXPECT_GE(line->width(), 700);
    EXPECT_TRUE(line->text().isEmpty());
}

// The expected order is the 148 numbered edits first, then 20 named controls, then edits 149 to
// 164, then the four grids: 188 names in all.
TEST_F(Layout, TabOrderRunsThroughThePanelsThenButtonsDecodeLinesAndGrids)
{
    QStringList expected;
    for (int n = 1; n <= 148; ++n)
        expected << QStringLiteral("Edit%1").arg(n);
    expected << "SPEdit"
             << "PCEdit"
             << "RQEdit"
             << "FlagsEdit"
             << "VS1OutEdit"
             << "VU1OutEdit"
             << "StRegEdit"
             << "Button2"
             << "C4FlagEdit"
             << "OVRFlagEdit"
             << "F3FlagEdit"
             << "ZFlagEdit"
             << "PFlagEdit"
             << "GFlagEdit"
             << "C4StRegEdit"
             << "OVRStRegEdit"
             << "F3StRegEdit"
             << "ZStRegEdit"
             << "Button3"
             << "Button5";
    for (int n = 149; n <= 164; ++n)
        expected << QStringLiteral("Edit%1").arg(n);
    expected << "StringGrid1"
             << "StringGrid2"
             << "StringGrid3"
             << "StringGrid4";

    // The walk starts at Edit1 and follows nextInFocusChain. It keeps only widgets whose names are
    // in the expected list, in the order they are first reached, and stops once it has as many
    // names as expected. Widgets not in the list, such as labels, are passed over.
    QStringList chain;
    QWidget* widget = Edit(1);
    while (chain.size() < expected.size()) {
        if (expected.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(chain, expected);
}

// Each grid must hold exactly the texts of its GridTexts table, heading row included, show them
// all without scrolling and keep them unchanged under typing.
TEST_F(Layout, GridsShowEveryCellWithoutScrollingAndRefuseTyping)
{
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g + 1);
        auto* grid = Window->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(g + 1));
        ASSERT_NE(grid, nullptr);
        const TGridTexts& texts = GridTexts[g];
        // The table's extra entry is the heading row.
        ASSERT_EQ(grid->rowCount() + 1, int(texts.size()));
        ASSERT_EQ(grid->columnCount(), int(texts[0].size()));
        for (int c = 0; c < grid->columnCount(); ++c)
            EXPECT_EQ(Cp1251Bytes(grid->horizontalHeaderItem(c)->text()), texts[0][c]) << "heading " << c;
        for (int r = 1; r < int(texts.size()); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                EXPECT_EQ(Cp1251Bytes(grid->item(r - 1, c)->text()), texts[r][c]) << "row " << r << " column " << c;

        // Headings and rows share the 17-pixel height, and the vertical header stays hidden.
        EXPECT_EQ(grid->horizontalHeader()->height(), 17);
        EXPECT_FALSE(grid->verticalHeader()->isVisible());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
        // Comparing the headers' total lengths with the viewport shows that every column and row
        // fits, not just that no scroll bar is drawn.
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
        EXPECT_LE(grid->verticalHeader()->length(), grid->viewport()->height());
        for (int r = 0; r < grid->rowCount(); ++r)
            EXPECT_EQ(grid->rowHeight(r), 17);  // 16 pixels and the grid line

        // Cell (1, 1) exists in every grid, the narrowest having 3 columns. Typing straight into
        // it, then pressing F2, which opens an editor in editable views, then typing again must
        // all leave its text as it was.
        grid->setCurrentCell(1, 1);
        const QString before = grid->item(1, 1)->text();
        QTest::keyClicks(grid, "x1");
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, "x1");
        EXPECT_EQ(grid->item(1, 1)->text(), before);
        // Even a cell editor that was opened and left unchanged would show up as a QLineEdit
        // child.
        EXPECT_EQ(grid->findChild<QLineEdit*>(), nullptr);  // no cell editor opened
    }
}

// Every column is one pixel wider than its given width. For example, the fourth grid's first
// column, given as 30, must be 31.
TEST_F(Layout, ColumnWidthsAreTheGivenOnesPlusTheGridLine)
{
    const std::vector<int> widths[4] = {{26, 104, 36, 32}, {26, 56, 56, 36, 32}, {26, 116, 36, 32}, {30, 46, 20}};
    for (int g = 0; g < 4; ++g) {
        auto* grid = Window->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(g + 1));
        for (int c = 0; c < int(widths[g].size()); ++c)
            EXPECT_EQ(grid->columnWidth(c), widths[g][c] + 1) << "grid " << g + 1 << " column " << c;
    }
}

// At start every program cell must show the palette's Base colour, which means no row is coloured.
// ASSERT stops the test at the first cell that differs and reports its word and byte.
TEST_F(Layout, StartsWithNoColouredRow)
{
    const QColor plain = QApplication::palette(Cell(0, 0)).color(QPalette::Base);
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            ASSERT_EQ(RowColour(word, byte), plain) << word << " " << byte;
}
