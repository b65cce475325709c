#pragma once
// Has a screen reader read a text at once while the focus stays where it is. Qt 6.4 sends no
// announcement of its own to AT-SPI, and the name or description changes it sends carry the
// object, not the text, so Orca cannot read them out. What Orca reads of itself, wherever the
// focus is, is an object of the role "notification" that becomes showing: the announcer is such
// an object, without size, named with the text and shown again for each text.

#include <QWidget>

class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* window);

    // Has the screen reader read `text`, also when it is the text read last.
    void Announce(const QString& text);
};
