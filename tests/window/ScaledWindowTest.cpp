// The window at a scale factor of 2 on a screen of 1366 x 768 (683 x 384 of Qt's pixels): the
// bench does not fit, so the window takes the screen's room and the bench scrolls, and every
// panel is reached, by the keyboard and by the scroll bars.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "WindowFixture.h"

namespace {

class ScaledWindow : public WindowFixture {
protected:
    ScaledWindow()
    {
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    QScrollArea* Scroll() const { return Window->findChild<QScrollArea*>(QStringLiteral("BenchScroll")); }

    // Whether the whole of `widget` shows in the scroll area's viewport.
    bool Shows(const QWidget* widget) const
    {
        const QRect place(widget->mapTo(Scroll()->viewport(), QPoint(0, 0)), widget->size());
        return Scroll()->viewport()->rect().contains(place);
    }
};

// Word 15, the register row and the grids, by the names a failure gives them.
std::vector<std::pair<QString, QWidget*>> FarControls(const TBenchWindow& window)
{
    std::vector<std::pair<QString, QWidget*>> far;
    for (const QString& name : {QStringLiteral("Edit121"), QStringLiteral("Edit128"), QStringLiteral("Edit164"),
                                QStringLiteral("Edit148"), QStringLiteral("RQEdit"), QStringLiteral("StringGrid1"),
                                QStringLiteral("StringGrid3"), QStringLiteral("StringGrid4")})
        far.emplace_back(name, window.findChild<QWidget*>(name));
    return far;
}

}  // namespace

TEST_F(ScaledWindow, TheWindowFitsTheScreenAndTheBenchScrolls)
{
    ASSERT_EQ(QApplication::primaryScreen()->geometry().size(), QSize(683, 384));
    EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(Window->frameGeometry()));
    EXPECT_TRUE(Scroll()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Scroll()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Shows(Cell(15, 0)));
    EXPECT_EQ(Client()->size(), QSize(785, 665)) << "the bench keeps its geometry";
}

TEST_F(ScaledWindow, TabReachesWord15AndTheGridsOnScreen)
{
    Cell(14, 7)->setFocus();
    for (int byte = 0; byte < 8; ++byte) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Cell(15, byte));
        EXPECT_TRUE(Shows(Cell(15, byte))) << "word 15, byte " << byte;
    }
    for (const auto& [name, widget] : FarControls(*Window)) {
        widget->setFocus();
        EXPECT_TRUE(Shows(widget)) << name.toStdString();
    }
}

TEST_F(ScaledWindow, TheScrollBarsReachWord15AndTheGrids)
{
    Scroll()->horizontalScrollBar()->setValue(Scroll()->horizontalScrollBar()->maximum());
    Scroll()->verticalScrollBar()->setValue(Scroll()->verticalScrollBar()->maximum());
    EXPECT_TRUE(Shows(Window->findChild<QWidget*>(QStringLiteral("StringGrid4"))));
    EXPECT_TRUE(Shows(Window->findChild<QWidget*>(QStringLiteral("StringGrid3"))));
    Scroll()->horizontalScrollBar()->setValue(0);
    EXPECT_TRUE(Shows(Window->findChild<QWidget*>(QStringLiteral("StringGrid1"))));
    Scroll()->verticalScrollBar()->setValue(Cell(15, 0)->y());
    for (int byte = 0; byte < 8; ++byte)
        EXPECT_TRUE(Shows(Cell(15, byte)) || Scroll()->horizontalScrollBar()->value() != 0) << byte;
}
