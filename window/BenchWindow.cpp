// The window's side of the form: fields, row colours with their words and cues, changed fields,
// the status line, the focus, caption and closing.

#include "BenchWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include <utility>

#include "BenchField.h"
#include "Layout.h"

namespace {

QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }

QColor FromBgr(TColour bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Qt 6.4 sends a change even for the description a control already has; a step redescribes
// every program row, and so many needless events would flood a screen reader, which then drops
// events (the announcement of the step among them).
void Describe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

}  // namespace

TBenchWindow::TBenchWindow(IModalDialogs& dialogs, QWidget* parent) : QMainWindow(parent), Form(*this, dialogs, Files)
{
    setObjectName(QString::fromLatin1(FormName.data(), static_cast<qsizetype>(FormName.size())));
    move(3, 2);
    Announcer = new TAnnouncer(this);
    CreateControls();
    CreateStatusLine();
    CreateKeys();
    Client = findChild<QWidget*>(QStringLiteral("Client"));
    Client->installEventFilter(this);
    FitToScreen();
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            ProgramRows[word][byte] = Field(EditName(ProgramEdit(word, byte)));
    Form.Run(&TForm1::FormCreate);
}

TBenchField* TBenchWindow::Field(std::string_view name) const { return Fields.find(name)->second; }

std::u16string TBenchWindow::EditText(std::string_view field) const { return Field(field)->text().toStdU16String(); }

// A show rewrites every field; Qt 6.4 tells a screen reader of every setText as a deletion and
// an insertion, even of the text the field holds, and hundreds of them at each step would flood
// it: a field whose text stays keeps it, with its cursor and selection. A field given a new text
// shows its start, as the trainer's fields do, also where it is longer than the field.
void TBenchWindow::SetEditText(std::string_view field, const std::u16string& text)
{
    TBenchField* edit = Field(field);
    const QString shown = Text(text);
    if (edit->text() == shown)
        return;
    edit->setText(shown);
    edit->setCursorPosition(0);
}

void TBenchWindow::SetRowColour(int word, std::optional<TColour> colour)
{
    for (QLineEdit* cell : ProgramRows[word]) {
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Base, colour ? FromBgr(*colour) : QApplication::palette(cell).color(QPalette::Base));
        cell->setPalette(palette);
    }
}

void TBenchWindow::SetRowDescription(int word, std::u16string_view description)
{
    const QString text = QString::fromUtf16(description.data(), static_cast<qsizetype>(description.size()));
    for (QLineEdit* cell : ProgramRows[word])
        Describe(cell, text);
}

void TBenchWindow::SetRowCue(int word, TRowCue cue)
{
    if (RowCues[word] == cue)
        return;
    RowCues[word] = cue;
    const TRect place = RowCuePlace(word);
    Client->update(place.Left, place.Top, place.Width, place.Height);
}

void TBenchWindow::SetChanged(std::string_view field, std::u16string_view description)
{
    TBenchField* edit = Field(field);
    edit->SetChanged(!description.empty());
    Describe(edit, QString::fromUtf16(description.data(), static_cast<qsizetype>(description.size())));
}

void TBenchWindow::SetStatus(const std::u16string& text)
{
    Status->setText(Text(text));
    Announcer->Announce(Status->text());
}

std::string TBenchWindow::FocusedControl() const
{
    const QWidget* focus = focusWidget();
    if (!focus)
        return {};
    const std::string name = focus->objectName().toStdString();
    return Named.contains(name) ? name : std::string();
}

void TBenchWindow::FocusField(std::string_view field)
{
    TBenchField* edit = Field(field);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// Qt reads "[*]" in a title as the place of its modified marker, and shows "[*][*]" as "[*]".
void TBenchWindow::SetCaption(const std::u16string& caption)
{
    setWindowTitle(Text(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void TBenchWindow::FitToScreen()
{
    const QRect room = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QPoint corner = frameGeometry().topLeft() - room.topLeft();  // the window's place on the screen
    resize(sizeHint().boundedTo(room.size() - frame - QSize(corner.x(), corner.y())));
}

void TBenchWindow::Command(std::string_view name)
{
    Form.Click(name);
    if (Form.TakeCloseRequest())
        close();
}

void TBenchWindow::closeEvent(QCloseEvent* event) { event->setAccepted(Form.Close()); }

// The cue points at its row from the right: filled for the word to execute next, an outline
// for the word just executed, drawn in the text colour.
bool TBenchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Client && event->type() == QEvent::Paint) {
        QPainter painter(Client);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = Client->palette().color(QPalette::WindowText);
        for (int word = 0; word < 16; ++word) {
            if (RowCues[word] == TRowCue::None)
                continue;
            const TRect place = RowCuePlace(word);
            const QRectF box = QRectF(place.Left, place.Top, place.Width, place.Height).adjusted(0.5, 0.5, -0.5, -0.5);
            const QPointF arrow[] = {box.topRight(), box.bottomRight(), {box.left(), box.center().y()}};
            painter.setPen(QPen(ink, 1));
            painter.setBrush(RowCues[word] == TRowCue::Next ? QBrush(ink) : Qt::NoBrush);
            painter.drawPolygon(arrow, 3);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TBenchWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!std::exchange(Fitted, true))
        FitToScreen();
}
