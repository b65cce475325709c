#pragma once
// The history of the run beside the bench: a dock (object name HistoryDock, floating beside the
// bench at first so that the bench keeps its size) holding a table (HistoryTable) of the steps
// taken, the start first. Its model asks the form for a row only when the table shows it, so a
// history of a million steps costs no more than one of ten. The row the bench shows is the
// table's current row; choosing a row (Enter, a click) takes the bench there.

#include <QAbstractTableModel>
#include <QDockWidget>

#include "TForm1.h"

class QTableView;

class THistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit THistoryModel(const TForm1& form, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The form's history has `rows` rows now: rows added at the end are inserted, anything
    // else (steps dropped, a new history) resets the model.
    void Resize(std::size_t rows, bool fresh);

private:
    const TForm1& Form;
    int Rows = 0;
};

class THistoryView : public QDockWidget {
    Q_OBJECT

public:
    THistoryView(TForm1& form, QWidget* parent);

    // Opens the view beside the bench and gives its table the focus.
    void Open();
    // The form's history changed: its rows and the one the bench shows.
    void Changed(std::size_t rows, std::size_t shown);

    QTableView* Table = nullptr;

private:
    void Choose(const QModelIndex& index);

    TForm1& Form;
    THistoryModel* Model = nullptr;
    std::size_t LastRows = 0;
    bool Placed = false;  // floated beside the bench once
};
