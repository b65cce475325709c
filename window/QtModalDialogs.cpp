#include "QtModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Catalogue.h"
#include "MessageLines.h"

namespace {

QWidget* Owner() { return QApplication::activeWindow(); }

// The most a lab's table takes of the screen before it scrolls.
constexpr int MaxTableWidth = 900;
constexpr int MaxTableHeight = 420;

QString Text(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

struct TButtonText {
    QMessageBox::StandardButton Button;
    TTextKey Text;
};

// The box's buttons with the catalogue's texts ("&" before the access key).
void NameButtons(QMessageBox& box, std::initializer_list<TButtonText> buttons)
{
    for (const TButtonText& button : buttons)
        box.button(button.Button)->setText(Text(BenchText(button.Text)));
}

// "description|pattern" as Qt writes it: "description (pattern)".
QString QtFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + QLatin1Char(')');
}

// A message box whose text is shown as it is, one line break for each of the text's: a file
// name in it is never read as markup.
std::unique_ptr<QMessageBox> PlainBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                      QMessageBox::StandardButtons buttons, QWidget* owner)
{
    auto box = std::make_unique<QMessageBox>(icon, title, QString(), buttons, owner);
    box->setTextFormat(Qt::PlainText);
    box->setText(Text(MessageLines(text.toStdU16String())));
    return box;
}

}  // namespace

std::unique_ptr<QMessageBox> QtModalDialogs::ConfirmBox(const QString& text, QWidget* owner)
{
    auto box = PlainBox(QMessageBox::Question, Text(BenchText("Box.Confirm")), text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    NameButtons(*box,
                {{QMessageBox::Yes, "Box.Yes"}, {QMessageBox::No, "Box.No"}, {QMessageBox::Cancel, "Box.Cancel"}});
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

std::unique_ptr<QMessageBox> QtModalDialogs::ErrorBox(const QString& message, QWidget* owner)
{
    auto box = PlainBox(QMessageBox::Critical, Text(BenchText("Box.Error")), message, QMessageBox::Ok, owner);
    NameButtons(*box, {{QMessageBox::Ok, "Box.OK"}});
    return box;
}

std::unique_ptr<QMessageBox> QtModalDialogs::InformationBox(const QString& title, const QString& text, QWidget* owner)
{
    auto box = PlainBox(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    NameButtons(*box, {{QMessageBox::Ok, "Box.OK"}});
    return box;
}

// One line a key: the key, a dash, what it does.
std::unique_ptr<QMessageBox> QtModalDialogs::KeysBox(const QString& title, std::span<const TKeyHelp> keys,
                                                     QWidget* owner)
{
    QStringList lines;
    for (const TKeyHelp& key : keys)
        lines << Text(key.Key) + QStringLiteral(" \u2014 ") + Text(key.Help);
    auto box = InformationBox(title, lines.join(QLatin1Char('\n')), owner);
    box->setEscapeButton(QMessageBox::Ok);
    // As wide as its longest line, which the box would otherwise wrap on a small screen.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    label->setMinimumWidth(widest + label->fontMetrics().averageCharWidth());
    return box;
}

std::unique_ptr<QInputDialog> QtModalDialogs::TextBox(const QString& title, const QString& label, QWidget* owner)
{
    auto box = std::make_unique<QInputDialog>(owner);
    box->setWindowTitle(title);
    box->setLabelText(label);
    box->setInputMode(QInputDialog::TextInput);
    box->setOkButtonText(Text(BenchText("Box.OK")));
    box->setCancelButtonText(Text(BenchText("Box.Cancel")));
    return box;
}

// Starts in InitialDir as the document commands set it for the host.
std::unique_ptr<QFileDialog> QtModalDialogs::FileDialogBox(const TFileDialog& dialog, QWidget* owner)
{
    auto box = std::make_unique<QFileDialog>(owner, QString(), Text(dialog.InitialDir), QtFilter(Text(dialog.Filter)));
    const bool open = dialog.Kind == TFileDialog::TKind::Open;
    box->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Like the classic dialogs: an open accepts a name that does not exist (the read then
    // reports it), a save replaces an existing file without asking, and the type box shows the
    // filter's description alone.
    box->setFileMode(QFileDialog::AnyFile);
    box->setOption(QFileDialog::DontConfirmOverwrite);
    box->setOption(QFileDialog::HideNameFilterDetails);
    box->setDefaultSuffix(Text(dialog.DefaultExt));
    if (!dialog.FileName.empty())
        box->selectFile(Text(dialog.FileName));
    return box;
}

// The lab's title over a read-only table of the cases students may see, whose column headings
// screen readers read with each cell; the lines under it; OK. The table has the focus first
// (the arrows move from cell to cell, Tab goes on to OK); Enter and Esc close the box.
std::unique_ptr<QDialog> QtModalDialogs::LabResultsBox(const TLabResults& results, QWidget* owner)
{
    auto box = std::make_unique<QDialog>(owner);
    box->setObjectName(QStringLiteral("LabResults"));
    box->setWindowTitle(Text(results.Title));
    auto* layout = new QVBoxLayout(box.get());

    auto* heading = new QLabel(Text(results.Heading), box.get());
    heading->setObjectName(QStringLiteral("LabHeading"));
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);

    auto* table
        = new QTableWidget(static_cast<int>(results.Rows.size()), static_cast<int>(results.Columns.size()), box.get());
    table->setObjectName(QStringLiteral("LabTable"));
    table->setAccessibleName(Text(results.Heading));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setSectionsClickable(false);
    for (std::size_t c = 0; c < results.Columns.size(); ++c)
        table->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(Text(results.Columns[c])));
    for (std::size_t r = 0; r < results.Rows.size(); ++r)
        for (std::size_t c = 0; c < results.Rows[r].size(); ++c) {
            auto* cell = new QTableWidgetItem(Text(results.Rows[r][c]));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(static_cast<int>(r), static_cast<int>(c), cell);
        }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // As wide as its columns and as high as its rows, up to the most it takes of the screen.
    const int frame = 2 * table->frameWidth();
    table->setMinimumWidth(std::min(table->horizontalHeader()->length() + frame, MaxTableWidth));
    table->setFixedHeight(std::min(
        table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame, MaxTableHeight));
    layout->addWidget(table);

    QStringList lines;
    for (const std::u16string& line : results.Summary)
        lines.append(Text(line));
    auto* summary = new QLabel(lines.join(QLatin1Char('\n')), box.get());
    summary->setObjectName(QStringLiteral("LabSummary"));
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(Text(BenchText("Box.OK")));
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    layout->addWidget(buttons);

    if (table->rowCount() > 0) {
        table->setCurrentCell(0, 0);
        table->setFocus();
    } else {
        ok->setFocus();
    }
    return box;
}

TAnswer QtModalDialogs::Confirm(const std::u16string& text)
{
    switch (ConfirmBox(Text(text), Owner())->exec()) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        return TAnswer::Cancel;
    }
}

std::optional<std::u16string> QtModalDialogs::Execute(const TFileDialog& dialog)
{
    const std::unique_ptr<QFileDialog> box = FileDialogBox(dialog, Owner());
    if (box->exec() != QDialog::Accepted || box->selectedFiles().isEmpty())
        return std::nullopt;
    return box->selectedFiles().constFirst().toStdU16String();
}

void QtModalDialogs::ShowError(const std::u16string& message) { ErrorBox(Text(message), Owner())->exec(); }

void QtModalDialogs::Inform(const std::u16string& title, const std::u16string& text)
{
    InformationBox(Text(title), Text(text), Owner())->exec();
}

void QtModalDialogs::ShowLabResults(const TLabResults& results) { LabResultsBox(results, Owner())->exec(); }

void QtModalDialogs::ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys)
{
    KeysBox(Text(title), keys, Owner())->exec();
}

std::optional<std::u16string> QtModalDialogs::AskText(const std::u16string& title, const std::u16string& label)
{
    const std::unique_ptr<QInputDialog> box = TextBox(Text(title), Text(label), Owner());
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->textValue().toStdU16String();
}
