// The window in each language of the catalogue: every text fits its control at the fixed
// geometry, measured with the widgets' own fonts; in English nothing the window shows or tells a
// screen reader is Cyrillic; the boxes keep the toolkit's English in both.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BenchLanguage.h"
#include "QtModalDialogs.h"
#include "StepSentence.h"
#include "WindowFixture.h"

namespace {

bool IsCyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }

// A text as a failure names it.
std::string Shown(const QString& text) { return '"' + Cp1251Bytes(text) + '"'; }

// Where a grid's text is drawn: the column less the item's margins.
int CellRoom(const QTableWidget& grid, int column)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.columnWidth(column) - 2 * margin;
}

int HeadingRoom(const QTableWidget& grid, int column)
{
    const QHeaderView& heading = *grid.horizontalHeader();
    return heading.sectionSize(column) - 2 * heading.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &heading);
}

}  // namespace

class BenchTexts : public WindowFixture {
protected:
    // Every text of the window that its control cuts or that runs into another control: a
    // label by its size over the other controls and the window's edge, a button by its own
    // size, a grid's cell and heading by the width of their column, the menu bar's entries by
    // the bar.
    std::vector<std::string> CutTexts() const
    {
        std::vector<std::string> cut;
        const QList<QWidget*> controls = Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : Client()->findChildren<QLabel*>()) {
            const QRect drawn(label->pos(), label->sizeHint());
            if (drawn.right() >= Client()->width())  // a heading may stand a pixel above the top
                cut.push_back(Shown(label->text()) + " leaves the window");
            for (const QWidget* other : controls)
                if (other != label && other->isVisible() && drawn.intersects(other->geometry()))
                    cut.push_back(Shown(label->text()) + " runs into " + other->objectName().toStdString());
        }
        for (const QPushButton* button : Client()->findChildren<QPushButton*>())
            if (button->sizeHint().width() > button->width())
                cut.push_back(Shown(button->text()));
        for (const QTableWidget* grid : Client()->findChildren<QTableWidget*>())
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QString heading = grid->horizontalHeaderItem(c)->text();
                if (grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) > HeadingRoom(*grid, c))
                    cut.push_back(Shown(heading));
                for (int r = 0; r < grid->rowCount(); ++r)
                    if (grid->fontMetrics().horizontalAdvance(grid->item(r, c)->text()) > CellRoom(*grid, c))
                        cut.push_back(Shown(grid->item(r, c)->text()));
            }
        const QMenuBar* bar = Window->menuBar();
        for (QAction* entry : bar->actions())
            if (!bar->rect().contains(bar->actionGeometry(entry)))
                cut.push_back(Shown(entry->text()));
        return cut;
    }
};

class EnglishBenchTexts : private TBenchIn<TLanguage::English>, public BenchTexts {};

TEST_F(BenchTexts, FitTheirControlsInRussian) { EXPECT_EQ(CutTexts(), std::vector<std::string>()); }

TEST_F(EnglishBenchTexts, FitTheirControlsInEnglish) { EXPECT_EQ(CutTexts(), std::vector<std::string>()); }

// The longest sentences a step can give, in each language, wrap within the status line's two
// lines: every destination (with the wordiest shift), function, operand source and sequencer
// code, with two-digit register numbers and addresses.
TEST_F(BenchTexts, StepSentencesFitTheStatusLine)
{
    const auto* line = Window->statusBar()->findChild<QLabel*>(QStringLiteral("Status"));
    ASSERT_NE(line, nullptr);
    const QFontMetrics metrics(line->font());
    const QRect room(0, 0, line->contentsRect().width(), 10 * line->height());
    TMachineState state{};
    state.PC = 15;
    state.SP = 3;
    std::fill(std::begin(state.Stack), std::end(state.Stack), Byte{15});
    for (const TLanguage language : {TLanguage::Russian, TLanguage::English})
        for (Byte m1 = 0; m1 < 8; ++m1)
            for (Byte co = 0; co < 16; ++co)
                for (Byte m0 = 0; m0 < 8; ++m0)
                    for (Byte ca = 0; ca < 16; ++ca) {
                        state.ProgMem[15] = {15, 15, 14, co, static_cast<Byte>(m0 | 8), m1, ca, 15};
                        const QString sentence = QString::fromStdU16String(StepSentence(DescribeStep(state), language));
                        const int height = metrics.boundingRect(room, Qt::TextWordWrap, sentence).height();
                        ASSERT_LE(height, line->contentsRect().height()) << Shown(sentence);
                    }
}

// What the window shows (labels, buttons, grid cells and headings, menus, caption) and what
// its accessible interfaces tell (names, descriptions), and that every control is named from
// the English layout table, each name its own.
TEST_F(EnglishBenchTexts, NothingShownOrToldIsCyrillic)
{
    QStringList texts = {Window->windowTitle()};
    for (const QWidget* widget : Window->findChildren<QWidget*>()) {
        texts << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            texts << menu->title();
        if (const auto* grid = qobject_cast<const QTableWidget*>(widget))
            for (int c = 0; c < grid->columnCount(); ++c) {
                texts << grid->horizontalHeaderItem(c)->text();
                for (int r = 0; r < grid->rowCount(); ++r)
                    texts << grid->item(r, c)->text();
            }
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)))
            texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
    }
    for (const QAction* action : Window->findChildren<QAction*>())
        texts << action->text();
    for (const QString& text : texts)
        EXPECT_FALSE(std::ranges::any_of(text, IsCyrillic)) << Shown(text);

    std::set<QString> names;
    for (const TControl& control : Controls(TLanguage::English)) {
        if (control.Kind == TControlKind::Label)
            continue;
        auto* widget = Window->findChild<QWidget*>(QString::fromLatin1(control.Name.data(), control.Name.size()));
        ASSERT_NE(widget, nullptr) << control.Name;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        EXPECT_EQ(name.toStdU16String(), control.AccessibleName) << control.Name;
        EXPECT_TRUE(names.insert(name).second) << control.Name << " repeats " << Shown(name);
    }
}

// The box of keys shows each key with what it does on one line, in each language, also on the
// small screen of the offscreen platform.
TEST(BoxTexts, KeysBoxShowsEachKeyOnOneLine)
{
    for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        std::vector<TKeyHelp> rows;
        for (const TKey& key : Keys(language))
            rows.push_back({key.Name, key.Help});
        const std::unique_ptr<QMessageBox> box = QtModalDialogs::KeysBox(
            QString::fromStdU16String(std::u16string(BenchText("Keys.Title", language))), rows, nullptr);
        box->show();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int lines = label->heightForWidth(label->contentsRect().width()) / label->fontMetrics().lineSpacing();
        EXPECT_EQ(lines, static_cast<int>(rows.size()));
    }
}

// The boxes' titles and buttons are the toolkit's English in every language, as on the trainer.
TEST(BoxTexts, AreTheToolkitsEnglishInEveryLanguage)
{
    struct TButtonText {
        QMessageBox::StandardButton Button;
        QString Text;
    };
    const struct {
        const char* Box;
        std::unique_ptr<QMessageBox> (*Make)(const QString& text, QWidget* owner);
        QString Title;
        std::vector<TButtonText> Buttons;
    } boxes[] = {
        {"ConfirmBox",
         QtModalDialogs::ConfirmBox,
         QStringLiteral("Confirm"),
         {{QMessageBox::Yes, QStringLiteral("&Yes")},
          {QMessageBox::No, QStringLiteral("&No")},
          {QMessageBox::Cancel, QStringLiteral("Cancel")}}},
        {"ErrorBox", QtModalDialogs::ErrorBox, QStringLiteral("Ventrik"), {{QMessageBox::Ok, QStringLiteral("OK")}}},
    };
    for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
        ChooseBenchLanguage(language);
        for (const auto& box : boxes) {
            SCOPED_TRACE(std::string(LanguageCode(language)) + " " + box.Box);
            const std::unique_ptr<QMessageBox> shown = box.Make(QStringLiteral("text"), nullptr);
            EXPECT_EQ(shown->windowTitle(), box.Title);
            for (const TButtonText& button : box.Buttons)
                EXPECT_EQ(shown->button(button.Button)->text(), button.Text);
        }
    }
    ChooseBenchLanguage(TLanguage::Russian);
}
