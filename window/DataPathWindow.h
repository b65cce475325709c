#pragma once
// The picture of the data path in a window of its own (mnuDataPath, F7), painted from the
// form's tables (DataPath.h): what the last step used thick and solid, the rest thin, dashed and
// grey, so that the difference never rests on colour; every wire's value in binary. Each unit
// is a child that takes the focus by Tab and that a screen reader calls by its name and value;
// the picture itself is named, and described by the step's sentence.

#include <QWidget>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "DataPath.h"

class QPainter;

// Paints the picture at the painter's origin, PathWidth x PathHeight pixels, and lists in
// `drawn` (when given) the name of every unit and wire painted, in painting order.
void PaintPath(QPainter& painter, const TPathMarks& marks, TLanguage language,
               std::vector<std::string_view>* drawn = nullptr);

class TDataPathView : public QWidget {
public:
    explicit TDataPathView(QWidget* parent = nullptr);

    void Show(const TPathMarks& marks, std::u16string_view sentence);
    // The names painted by the last paint.
    const std::vector<std::string_view>& Drawn() const { return DrawnNames; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPathMarks Marks;
    std::vector<QWidget*> UnitWidgets;  // as PathUnits()
    std::vector<std::string_view> DrawnNames;
};

class TDataPathWindow : public QWidget {
public:
    explicit TDataPathWindow(QWidget* parent);

    TDataPathView* View = nullptr;
};
