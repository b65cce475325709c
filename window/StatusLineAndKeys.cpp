// The window's additions beside the bench: the status line under the client area, the keys of
// the layout table, each running its command from anywhere in the window, the history view and
// the window of the picture of the data path.

#include <QLabel>
#include <QShortcut>
#include <QStatusBar>

#include "BenchWindow.h"
#include "DataPathWindow.h"
#include "HistoryView.h"
#include "Layout.h"

namespace {

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// The status bar of the window, which Orca also reads on its own command; it holds one line,
// two lines of text high, that a long sentence wraps in.
void TBenchWindow::CreateStatusLine()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusLine"));
    bar->setSizeGripEnabled(false);
    Status = new QLabel(bar);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setTextFormat(Qt::PlainText);
    Status->setWordWrap(true);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Status->setFixedHeight(StatusLineHeight);
    bar->addWidget(Status, 1);
}

// A key's command runs as its button's or menu entry's click does, whatever control has the
// focus; a modal box blocks it as it blocks the window.
void TBenchWindow::CreateKeys()
{
    for (const TKey& key : Keys()) {
        if (key.Command.empty())
            continue;
        auto* shortcut = new QShortcut(QKeySequence(Latin(key.Sequence)), this);
        shortcut->setObjectName(Latin(key.Command) + QStringLiteral("Key"));
        connect(shortcut, &QShortcut::activated, this, [this, command = key.Command] { Command(command); });
    }
}

// The history view is made the first time the form tells of its history, or opens it.
void TBenchWindow::ShowHistory()
{
    if (History == nullptr)
        History = new THistoryView(Form, this);
    History->Changed(Form.HistoryRows(), Form.HistoryRowShown());
    History->Open();
}

void TBenchWindow::HistoryChanged(std::size_t rows, std::size_t shown)
{
    if (History != nullptr)
        History->Changed(rows, shown);
}

// The picture of the data path: its window is made on the first opening and keeps what the form
// last gave it; the form gives it the marks of every step whether it is shown or not.
void TBenchWindow::OpenPath()
{
    if (!PathWindow) {
        PathWindow = new TDataPathWindow(this);
        PathWindow->View->Show(Path, PathSentence);
    }
    PathWindow->show();
    PathWindow->raise();
    PathWindow->activateWindow();
}

void TBenchWindow::ShowPath(const TPathMarks& marks, std::u16string_view sentence)
{
    Path = marks;
    PathSentence = sentence;
    if (PathWindow)
        PathWindow->View->Show(marks, sentence);
}
