// The window's controls, made from the layout table: every one at its client coordinates with
// its object name and accessible name, the window font, the reference grids with their cells, the menu bar and the
// tab order with the menu key. Every button and menu item hands its click to the form. The client
// area stands in a scroll area, which follows the focus.

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "BenchField.h"
#include "BenchWindow.h"
#include "Layout.h"

namespace {

constexpr int GridLine = 1;  // a Qt section holds its grid line; the table's sizes do not

QString Text(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

// "MS Sans Serif" where the host has it; elsewhere the platform's sans serif with the same
// character height (pixels at 96 per inch), narrowed to the widths of that face, for which the
// fixed geometry of the labels, buttons and grid columns was drawn.
QFont WindowFont(int points)
{
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        return QFont(QStringLiteral("MS Sans Serif"), points);
    constexpr int NarrowStretch = 80;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setStretch(NarrowStretch);
    return font;
}

constexpr int WindowPoints = 8;
constexpr int LargePoints = 10;

// A control's object name, place and what a screen reader calls it.
void Place(QWidget* widget, const TControl& control)
{
    widget->setObjectName(Name(control.Name));
    widget->setGeometry(control.Left, control.Top, control.Width, control.Height);
    widget->setAccessibleName(Text(control.AccessibleName));
    widget->setAccessibleDescription(Text(control.AccessibleDescription));
}

// A read-only grid whose fixed heading row is the table's horizontal header, which screen
// readers take as the column headers. Tab leaves the grid at once; the arrows move inside it.
QTableWidget* CreateGrid(QWidget* client, const TControl& place, const TGrid& contents)
{
    auto* grid = new QTableWidget(contents.Rows - 1, contents.Columns, client);
    Place(grid, place);
    grid->setTabKeyNavigation(false);
    grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->setLineWidth(1);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setDefaultSectionSize(contents.RowHeight + GridLine);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* heading = grid->horizontalHeader();
    heading->setMinimumSectionSize(0);
    heading->setFixedHeight(contents.RowHeight + GridLine);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setHighlightSections(false);
    heading->setSectionsClickable(false);
    heading->setTextElideMode(Qt::ElideNone);
    for (int c = 0; c < contents.Columns; ++c) {
        heading->resizeSection(c, contents.ColumnWidths[c] + GridLine);
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(Text(contents.Cell(0, c))));
    }
    for (int r = 1; r < contents.Rows; ++r)
        for (int c = 0; c < contents.Columns; ++c) {
            auto* cell = new QTableWidgetItem(Text(contents.Cell(r, c)));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(r - 1, c, cell);
        }
    return grid;
}

// The bench's scroll area: no frame, as large as the client area it holds and no larger, so that
// the window at its full size shows the client area alone; scroll bars only where it is smaller.
class TBenchScroll final : public QScrollArea {
public:
    explicit TBenchScroll(QWidget* client)
    {
        setObjectName(QStringLiteral("BenchScroll"));
        setFrameShape(QFrame::NoFrame);
        setWidget(client);
        setMaximumSize(sizeHint());
    }

    QSize sizeHint() const override { return widget()->size(); }

    // Scrolls so that the whole of `control` shows with the labels around it, its top left
    // where it is larger than the view.
    void ShowWhole(const QWidget* control)
    {
        constexpr int LabelRoom = 20;  // a heading stands up to 19 pixels above its field
        const QPoint place = control->mapTo(widget(), QPoint(0, 0));
        ensureVisible(place.x() + control->width(), place.y() + control->height(), LabelRoom, LabelRoom);
        ensureVisible(place.x(), place.y(), LabelRoom, LabelRoom);
    }
};

// A field whose text can be wider than it tells its whole text as its tooltip and its
// accessible description, typed or shown.
void TellsWholeText(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        edit->setToolTip(text);
        edit->setAccessibleDescription(text);
    });
}

const TGrid& GridContents(std::string_view name)
{
    const std::span<const TGrid> grids = Grids();
    return *std::find_if(grids.begin(), grids.end(), [name](const TGrid& grid) { return grid.Name == name; });
}

}  // namespace

void TBenchWindow::CreateControls()
{
    setFont(WindowFont(WindowPoints));
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    auto* scroll = new TBenchScroll(client);
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, client](QWidget*, QWidget* focus) {
        if (focus && client->isAncestorOf(focus))
            scroll->ShowWhole(focus);
    });
    // The bench first, then what stands below it.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scroll);
    setCentralWidget(central);

    const QFont largeFont = WindowFont(LargePoints);
    for (const TControl& control : Controls()) {
        switch (control.Kind) {
        case TControlKind::Label: {
            auto* label = new QLabel(Text(control.Text), client);
            if (control.Large)
                label->setFont(largeFont);
            label->move(control.Left, control.Top);
            label->adjustSize();
            break;
        }
        case TControlKind::Edit: {
            auto* edit = new TBenchField(client);
            Place(edit, control);
            if (control.LongText)
                TellsWholeText(edit);
            Fields.emplace(control.Name, edit);
            Named.emplace(control.Name, edit);
            break;
        }
        case TControlKind::Button: {
            auto* button = new QPushButton(Text(control.Text), client);
            Place(button, control);
            connect(button, &QPushButton::clicked, this, [this, name = control.Name] { Command(name); });
            Named.emplace(control.Name, button);
            break;
        }
        case TControlKind::Grid:
            Named.emplace(control.Name, CreateGrid(client, control, GridContents(control.Name)));
            break;
        }
    }
    CreateMenu();
    SetTabOrder();
}

void TBenchWindow::CreateMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(Name(MainMenuName));
    std::map<std::string_view, QMenu*> menus;
    for (const TMenuEntry& entry : MenuEntries()) {
        if (entry.PageOnly)
            continue;
        const bool opensMenu = std::ranges::any_of(MenuEntries(), [&entry](const TMenuEntry& other) {
            return !entry.Name.empty() && other.Menu == entry.Name;
        });
        if (opensMenu) {
            QMenu* menu
                = entry.Menu.empty() ? bar->addMenu(Text(entry.Text)) : menus.at(entry.Menu)->addMenu(Text(entry.Text));
            menu->setObjectName(Name(entry.Name));
            menus[entry.Name] = menu;
            continue;
        }
        auto* action = new QAction(Text(entry.Text), this);
        action->setObjectName(Name(entry.Name));
        connect(action, &QAction::triggered, this, [this, name = entry.Name] { Command(name); });
        if (entry.Menu.empty())
            bar->addAction(action);
        else
            menus.at(entry.Menu)->addAction(action);
    }
    // Qt's styles give Alt already; the menu key opens the first menu at its first item.
    auto* menuKey = new QShortcut(QKeySequence(Name(MenuKey)), this);
    connect(menuKey, &QShortcut::activated, bar, [bar] {
        QAction* first = bar->actions().first();
        bar->setActiveAction(first);
        if (QMenu* menu = first->menu())
            menu->setActiveAction(menu->actions().first());
    });
}

void TBenchWindow::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const std::string_view name : TabOrder()) {
        QWidget* widget = Named.find(name)->second;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}
