#pragma once
// An edit field of the bench that can show, without a colour, that the last step changed its
// value: bold digits inside a dark frame, whatever the field's colours.

#include <QLineEdit>

class TBenchField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void SetChanged(bool changed);
    bool Changed() const { return IsChanged; }

    // The frame's width and colour: near black, far above 3:1 against any field or face colour.
    static constexpr int FrameWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsChanged = false;
};
