#include "HistoryView.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QTableView>

#include "Catalogue.h"

namespace {

QString Text(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

constexpr int StepColumn = 0;
constexpr int WordColumn = 1;
constexpr int SentenceColumn = 2;
const TTextKey ColumnTexts[] = {"History.Step", "History.Word", "History.Sentence"};

// The dock's first place and size: to the right of the bench, as tall as it.
constexpr int ViewWidth = 520;
// The step's and the word's columns: wide enough for their headings and a step of seven digits.
constexpr int NumberWidth = 64;

}  // namespace

THistoryModel::THistoryModel(const TForm1& form, QObject* parent) : QAbstractTableModel(parent), Form(form) {}

int THistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows; }

int THistoryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant THistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const TForm1::THistoryRow row = Form.HistoryRow(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
    case StepColumn:
        return Text(row.Number);
    case WordColumn:
        return Text(row.Word);
    default:
        return Text(row.Sentence);
    }
}

QVariant THistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > SentenceColumn)
        return {};
    return Text(BenchText(ColumnTexts[static_cast<std::size_t>(section)]));
}

void THistoryModel::Resize(std::size_t rows, bool fresh)
{
    const int count = static_cast<int>(rows);
    if (!fresh && count > Rows) {
        beginInsertRows({}, Rows, count - 1);
        Rows = count;
        endInsertRows();
    } else if (fresh || count != Rows) {
        beginResetModel();
        Rows = count;
        endResetModel();
    }
}

THistoryView::THistoryView(TForm1& form, QWidget* parent) : QDockWidget(Text(BenchText("History.Title")), parent), Form(form)
{
    setObjectName(QStringLiteral("HistoryDock"));
    setAccessibleName(Text(BenchText("History.Title")));
    Model = new THistoryModel(form, this);
    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("HistoryTable"));
    Table->setAccessibleName(Text(BenchText("History.Title")));
    Table->setModel(Model);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setTabKeyNavigation(false);
    Table->verticalHeader()->hide();
    // Rows of one height, so that the table never measures a million of them.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->horizontalHeader()->resizeSection(StepColumn, NumberWidth);
    Table->horizontalHeader()->resizeSection(WordColumn, NumberWidth);
    Table->setWordWrap(false);
    setWidget(Table);
    connect(Table, &QTableView::activated, this, &THistoryView::Choose);
    connect(Table, &QTableView::clicked, this, &THistoryView::Choose);
    hide();
}

void THistoryView::Open()
{
    if (!Placed) {
        Placed = true;
        setFloating(true);
        const QWidget* bench = parentWidget();
        const QRect frame = bench->frameGeometry();
        resize(ViewWidth, bench->height());
        move(frame.right() + 1, frame.top());
    }
    show();
    raise();
    activateWindow();
    Table->setFocus();
}

void THistoryView::Changed(std::size_t rows, std::size_t shown)
{
    // Rows shrink only when a new history starts or steps are dropped; both redo the rows.
    const bool fresh = rows < LastRows || (rows == 1 && LastRows != 0);
    LastRows = rows;
    Model->Resize(rows, fresh);
    if (shown < rows) {
        const QModelIndex current = Model->index(static_cast<int>(shown), 0);
        Table->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (isVisible())
            Table->scrollTo(current);
    }
}

void THistoryView::Choose(const QModelIndex& index)
{
    if (index.isValid())
        Form.ChooseHistoryRow(static_cast<std::size_t>(index.row()));
}
