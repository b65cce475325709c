/*
 * Marks a changed field with a bold font and a frame painted over the line edit; clearing the mark
 * undoes both.
 */
#include "BenchField.h"

#include <QPainter>

void TBenchField::SetChanged(bool changed)
{
    if (changed == IsChanged)
        return;
    IsChanged = changed;
    QFont bold = font();
    bold.setBold(changed);
    setFont(bold);
    update();
}

void TBenchField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!IsChanged)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), FrameWidth));
    // Half the pen's width in, so that the whole stroke lies inside the field.
    const qreal inset = FrameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
