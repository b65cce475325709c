#include "QtModalDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QWidget* Owner() { return QApplication::activeWindow(); }

// "description|pattern" as Qt writes it: "description (pattern)".
QString QtFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + QLatin1Char(')');
}

}  // namespace

TAnswer QtModalDialogs::Confirm(const std::u16string& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString::fromStdU16String(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Owner());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        return TAnswer::Cancel;
    }
}

// Starts in InitialDir as the document commands set it for the host.
std::optional<std::u16string> QtModalDialogs::Execute(const TFileDialog& dialog)
{
    QFileDialog box(Owner(), QString(), QString::fromStdU16String(dialog.InitialDir), QtFilter(QString::fromStdU16String(dialog.Filter)));
    const bool open = dialog.Kind == TFileDialog::TKind::Open;
    box.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Like the classic dialogs: an open accepts a name that does not exist (the read then
    // reports it), and a save replaces an existing file without asking.
    box.setFileMode(QFileDialog::AnyFile);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setDefaultSuffix(QString::fromStdU16String(dialog.DefaultExt));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return box.selectedFiles().constFirst().toStdU16String();
}

void QtModalDialogs::ShowError(const std::u16string& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), QString::fromStdU16String(message), QMessageBox::Ok, Owner());
    box.exec();
}
