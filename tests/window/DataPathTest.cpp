// The window of the data path through the real widgets: opened by its key and its menu entry,
// drawing every unit and wire of the form's tables, lit by each step where the step used them
// (by line width, whatever the colours), and named for a screen reader unit by unit.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>

#include <set>

#include "DataPathWindow.h"
#include "StepSentence.h"
#include "WindowFixture.h"

namespace {

class DataPathWindow : public WindowFixture {
protected:
    DataPathWindow()
    {
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    TDataPathView* View() const { return Window->PathWindow ? Window->PathWindow->View : nullptr; }

    QLabel* Unit(std::string_view name) const
    {
        return View()->findChild<QLabel*>(QStringLiteral("Path") + QString::fromLatin1(name.data(), qsizetype(name.size())));
    }

    // Whether the wire is drawn thick at the middle of its first run: the pixel two across from
    // its line is dark only under a lit wire's width.
    bool DrawnThick(std::string_view name) const
    {
        const QImage picture = View()->grab().toImage();
        const TPathWire& wire = PathWires()[PathWireIndex(name)];
        const TPoint a = wire.Points[0];
        const TPoint b = wire.Points[1];
        const int x = (a.X + b.X) / 2 + (a.X == b.X ? 1 : 0);
        const int y = (a.Y + b.Y) / 2 + (a.Y == b.Y ? 1 : 0);
        return picture.pixelColor(x, y).lightness() < 100;
    }

    // Word 0 typed: operands `source` (M0) and the default rest, then loaded.
    void TypeWord(const QString& source)
    {
        Type(Cell(0, 4), source);
        Click("Button2");
    }
};

}  // namespace

// F7 opens the picture from the bench, and it draws every unit and wire of the tables, each once.
TEST_F(DataPathWindow, OpensByItsKeyAndDrawsEveryElementOfTheTables)
{
    QTest::keyClick(Edit(1), Qt::Key_F7);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window->PathWindow));
    View()->grab();
    std::multiset<std::string_view> drawn(View()->Drawn().begin(), View()->Drawn().end());
    std::multiset<std::string_view> expected;
    for (const TPathUnit& unit : PathUnits())
        expected.insert(unit.Name);
    for (const TPathWire& wire : PathWires())
        expected.insert(wire.Name);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Window->PathWindow->windowTitle().toStdU16String(), BenchText("Path.Title"));
}

// The wires of the selectors' inputs are drawn thick when the step took them and thin when it
// did not: two steps with different sources differ exactly there.
TEST_F(DataPathWindow, EachStepDrawsTheInputsItTookThick)
{
    Window->Form.Click("mnuDataPath");
    const struct {
        const char* Name;
        QString Source;
        std::set<std::string_view> Thick;
    } cases[] = {
        {"RON(A), RQ", QStringLiteral("0000"), {"RonAR", "RQS"}},
        {"D, 0", QStringLiteral("0111"), {"DR"}},
        {"0, RON(B)", QStringLiteral("0011"), {"RonBS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Click("Button3");
        TypeWord(c.Source);
        Click("Button5");
        for (const std::string_view wire : {"RonAR", "RonAS", "RonBS", "RQS", "DR"})
            EXPECT_EQ(DrawnThick(wire), c.Thick.contains(wire)) << wire;
        EXPECT_TRUE(DrawnThick("F"));
    }
    // Before any step, nothing is thick.
    Click("Button3");
    EXPECT_FALSE(DrawnThick("F"));
}

// The picture is named and described by the step's sentence; each unit takes the focus by Tab
// and says its name and value.
TEST_F(DataPathWindow, NamesThePictureAndItsUnits)
{
    Click("Button5");
    Window->Form.Click("mnuDataPath");
    EXPECT_EQ(View()->accessibleName().toStdU16String(), BenchText("Path.Title"));
    EXPECT_EQ(View()->accessibleDescription().toStdU16String(),
              StepSentence(*Window->Form.LastStep, TLanguage::Russian));
    EXPECT_EQ(Unit("PC")->accessibleName(), QStringLiteral("PC: 0001"));
    EXPECT_EQ(Unit("RON3")->accessibleName().toStdU16String(), u"\u0420\u041E\u041D3: 0000");
    EXPECT_EQ(Unit("ALU")->accessibleName().toStdU16String(), u"\u0410\u041B\u0423: 0000");

    QApplication::setActiveWindow(Window->PathWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window->PathWindow));
    Unit("PC")->setFocus();
    std::set<QWidget*> reached;
    for (std::size_t i = 0; i < PathUnitCount; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(reached.size(), PathUnitCount);
    for (QWidget* unit : reached)
        EXPECT_EQ(unit->parentWidget(), View()) << unit->objectName().toStdString();
}
