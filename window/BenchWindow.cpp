// The window's side of the form: fields, row colours and their words, caption and closing.

#include "BenchWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>

#include <utility>

#include "Layout.h"

namespace {

QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }

QColor FromBgr(TColour bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

TBenchWindow::TBenchWindow(IModalDialogs& dialogs, QWidget* parent) : QMainWindow(parent), Form(*this, dialogs, Files)
{
    setObjectName(QString::fromLatin1(FormName.data(), static_cast<qsizetype>(FormName.size())));
    move(3, 2);
    CreateControls();
    FitToScreen();
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            ProgramRows[word][byte] = Field(EditName(ProgramEdit(word, byte)));
    Form.Run(&TForm1::FormCreate);
}

QLineEdit* TBenchWindow::Field(std::string_view name) const { return Fields.find(name)->second; }

std::u16string TBenchWindow::EditText(std::string_view field) const { return Field(field)->text().toStdU16String(); }

// A field shows the start of its text, as the trainer's fields do, also where it is longer than
// the field.
void TBenchWindow::SetEditText(std::string_view field, const std::u16string& text)
{
    QLineEdit* edit = Field(field);
    edit->setText(Text(text));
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
        cell->setAccessibleDescription(text);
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

void TBenchWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!std::exchange(Fitted, true))
        FitToScreen();
}
