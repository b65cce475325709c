// What the window shows beside the trainer's bench, through the real widgets: the status line
// after each command, the cues of the fields a step changed and of the marked rows, the focus on
// a field that failed to convert, and the keys from any control.

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>

#include <functional>

#include "BenchField.h"
#include "StepSentence.h"
#include "WindowFixture.h"

namespace {

class BesideTheBench : public WindowFixture {
protected:
    BesideTheBench()
    {
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    QString StatusText() const { return Window->statusBar()->findChild<QLabel*>(QStringLiteral("Status"))->text(); }

    // The fields that show the changed cue.
    QStringList ChangedFields() const
    {
        QStringList names;
        for (const TBenchField* field : Window->findChildren<TBenchField*>())
            if (field->Changed())
                names << field->objectName();
        names.sort();
        return names;
    }

    // The colour at the middle of a row's cue and at its right edge's middle.
    std::pair<QColor, QColor> CuePixels(int word) const
    {
        const QImage client = Client()->grab().toImage();
        const TRect place = RowCuePlace(word);
        const int middle = place.Top + place.Height / 2;
        return {client.pixelColor(place.Left + place.Width / 2 + 1, middle),
                client.pixelColor(place.Left + place.Width - 1, middle)};
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
};

bool Dark(const QColor& colour) { return colour.lightness() < 100; }

}  // namespace

TEST_F(BesideTheBench, StatusLineTellsTheStepAndTheOtherCommands)
{
    Click("Button5");
    ASSERT_TRUE(Window->Form.LastStep);
    EXPECT_EQ(StatusText().toStdU16String(), StepSentence(*Window->Form.LastStep, TLanguage::Russian));
    Click("Button3");
    EXPECT_EQ(StatusText().toStdU16String(), BenchText("Status.Reset"));
}

TEST_F(BesideTheBench, ChangedFieldsAndMarkedRowsShowTheirCues)
{
    Click("Button5");
    EXPECT_EQ(ChangedFields(),
              QStringList({"FlagsEdit", "GFlagEdit", "PCEdit", "StRegEdit", "VU1OutEdit", "ZFlagEdit", "ZStRegEdit"}));
    EXPECT_TRUE(Field("PCEdit")->font().bold());
    EXPECT_FALSE(Field("SPEdit")->font().bold());

    // The next word's cue is filled, the one just executed an outline; other rows have none.
    const auto [nextMiddle, nextEdge] = CuePixels(1);
    const auto [doneMiddle, doneEdge] = CuePixels(0);
    const auto [noneMiddle, noneEdge] = CuePixels(2);
    EXPECT_TRUE(Dark(nextMiddle) && Dark(nextEdge));
    EXPECT_TRUE(!Dark(doneMiddle) && Dark(doneEdge));
    EXPECT_TRUE(!Dark(noneMiddle) && !Dark(noneEdge));

    Click("Button3");
    EXPECT_TRUE(ChangedFields().isEmpty());
    EXPECT_FALSE(Field("PCEdit")->font().bold());
    EXPECT_FALSE(Dark(CuePixels(1).second));
}

// After OK, the field that failed has the focus with its whole text selected; the message is
// the trainer's.
TEST_F(BesideTheBench, ErrorBoxGivesTheFocusToTheFieldThatFailed)
{
    Type(Cell(5, 1), QStringLiteral("1x01"));  // word 5, field B: Edit42
    Window->findChild<QWidget*>(QStringLiteral("Button5"))->setFocus();
    Click("Button5");
    ASSERT_EQ(Script.Errors.size(), 1u);
    EXPECT_EQ(Script.Errors[0], u"'x' is not a valid integer value.");
    EXPECT_EQ(Focused(), Edit(42));
    EXPECT_EQ(Edit(42)->selectedText(), QStringLiteral("1x01"));
}

// The keys act from a field, a button or a grid, as the layout table says.
TEST_F(BesideTheBench, KeysActFromAnyControl)
{
    const struct {
        const char* Name;
        std::function<QWidget*()> From;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::function<void()> Check;
    } cases[] = {
        {"F8 steps from a field", [this] { return static_cast<QWidget*>(Edit(37)); }, Qt::Key_F8, Qt::NoModifier,
         [this] { EXPECT_EQ(Field("PCEdit")->text(), "0001"); }},
        {"Ctrl+F2 resets from a grid",
         [this] { return static_cast<QWidget*>(Window->findChild<QTableWidget*>(QStringLiteral("StringGrid2"))); },
         Qt::Key_F2, Qt::ControlModifier, [this] { EXPECT_EQ(Field("PCEdit")->text(), "0000"); }},
        {"Ctrl+Down to the next word", [this] { return static_cast<QWidget*>(Cell(3, 4)); }, Qt::Key_Down,
         Qt::ControlModifier, [this] { EXPECT_EQ(Focused(), Cell(4, 0)); }},
        {"Ctrl+Up to the word before", [this] { return static_cast<QWidget*>(Edit(FirstDecodeEdit + 2)); }, Qt::Key_Up,
         Qt::ControlModifier, [this] { EXPECT_EQ(Focused(), Cell(1, 0)); }},
        {"F4 to PC", [this] { return static_cast<QWidget*>(Cell(9, 2)); }, Qt::Key_F4, Qt::NoModifier,
         [this] { EXPECT_EQ(Focused(), Field("PCEdit")); }},
        {"Ctrl+G to a word",
         [this] {
             Script.Typed.push_back(u"12");
             return static_cast<QWidget*>(Field("SPEdit"));
         },
         Qt::Key_G, Qt::ControlModifier, [this] { EXPECT_EQ(Focused(), Cell(12, 0)); }},
        {"F1 the box of keys", [this] { return static_cast<QWidget*>(Edit(1)); }, Qt::Key_F1, Qt::NoModifier,
         [this] { EXPECT_EQ(Script.KeyBoxes.size(), 1u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget* from = c.From();
        from->setFocus();
        QTest::keyClick(from, static_cast<Qt::Key>(c.Key), c.Modifiers);
        c.Check();
    }
    EXPECT_TRUE(Script.Errors.empty());
    EXPECT_TRUE(Script.Typed.empty());
}

// F8 in a field whose text was typed after start-up takes it, as the button does, and the
// field keeps the focus.
TEST_F(BesideTheBench, StepKeyTakesTheTypedTextAndLeavesTheFocus)
{
    Type(Cell(0, 6), QStringLiteral("0001"));  // CA: Jmp to word 0
    QTest::keyClick(Cell(0, 6), Qt::Key_F8);
    EXPECT_EQ(Field("PCEdit")->text(), "0000");
    EXPECT_EQ(Focused(), Cell(0, 6));
}

// A step rewrites only the fields whose text changes (Qt tells a screen reader of every rewrite,
// and hundreds at each step would flood it): one whose text stays keeps its cursor.
TEST_F(BesideTheBench, FieldsWhoseTextStaysAreLeftAlone)
{
    Field("SPEdit")->setCursorPosition(1);
    Click("Button5");
    EXPECT_EQ(Field("SPEdit")->cursorPosition(), 1);
    EXPECT_EQ(Field("PCEdit")->text(), "0001");
}

// The cues stand clear of every control and label of the client area.
TEST_F(BesideTheBench, RowCuesTouchNoControl)
{
    for (int word = 0; word < 16; ++word) {
        const TRect place = RowCuePlace(word);
        const QRect cue(place.Left, place.Top, place.Width, place.Height);
        for (const QWidget* control : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect drawn = qobject_cast<const QLabel*>(control) ? QRect(control->pos(), control->sizeHint())
                                                                     : control->geometry();
            EXPECT_FALSE(cue.intersects(drawn)) << "row " << word << " and " << control->objectName().toStdString()
                                                << Cp1251Bytes(control->accessibleName());
        }
    }
}
