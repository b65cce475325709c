// The program's own message boxes and file dialogs, as they are set up before they run: texts
// shown as plain text, the file type box showing the filter's description alone.

#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <memory>

#include "QtModalDialogs.h"
#include "WindowFixture.h"

namespace {

// A file name with markup in it, and the line break of the prompts (LF CR), shown as one.
const QString MarkupText = QStringLiteral(" <b>x.rom !\n\rSave <i>it</i> ?");
const QString MarkupShown = QStringLiteral(" <b>x.rom !\nSave <i>it</i> ?");

struct TBoxCase {
    const char* Title;
    std::unique_ptr<QMessageBox> (*Make)(const QString& text, QWidget* owner);
    QString WindowTitle;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
};

TEST(QtModalDialogs, MessageBoxesShowTheirTextsAsPlainText)
{
    const TBoxCase boxes[] = {
        {"ConfirmBox", QtModalDialogs::ConfirmBox, QStringLiteral("Confirm"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {"ErrorBox", QtModalDialogs::ErrorBox, QStringLiteral("Ventrik"), QMessageBox::Critical, QMessageBox::Ok},
        {"InformationBox",
         [](const QString& text, QWidget* owner) {
             return QtModalDialogs::InformationBox(QStringLiteral("<b>Title</b>"), text, owner);
         },
         QStringLiteral("<b>Title</b>"), QMessageBox::Information, QMessageBox::Ok},
    };
    for (const TBoxCase& c : boxes) {
        SCOPED_TRACE(c.Title);
        const std::unique_ptr<QMessageBox> box = c.Make(MarkupText, nullptr);

        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), MarkupShown);
        EXPECT_EQ(box->windowTitle(), c.WindowTitle);
        EXPECT_EQ(box->icon(), c.Icon);
        EXPECT_EQ(box->standardButtons(), c.Buttons);
    }
}

// One line a key, its text plain; OK or Esc closes it.
TEST(QtModalDialogs, KeysBoxListsOneKeyALine)
{
    const TKeyHelp keys[] = {{u"F8", u"<b>step</b>"}, {u"Ctrl+G", u"word"}};
    const std::unique_ptr<QMessageBox> box = QtModalDialogs::KeysBox(QStringLiteral("Keys"), keys, nullptr);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("F8 \u2014 <b>step</b>\nCtrl+G \u2014 word"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Keys"));
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Ok));
}

TEST(QtModalDialogs, TextBoxAsksOneLineWithOKAndCancel)
{
    const std::unique_ptr<QInputDialog> box
        = QtModalDialogs::TextBox(QStringLiteral("Go to word"), QStringLiteral("Word number (0-15):"), nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Go to word"));
    EXPECT_EQ(box->labelText(), QStringLiteral("Word number (0-15):"));
    EXPECT_EQ(box->inputMode(), QInputDialog::TextInput);
    EXPECT_EQ(box->okButtonText(), QStringLiteral("OK"));
    EXPECT_EQ(box->cancelButtonText(), QStringLiteral("Cancel"));
}

TEST(QtModalDialogs, ConfirmBoxAnswersYesByDefaultAndCancelOnEscape)
{
    const std::unique_ptr<QMessageBox> box = QtModalDialogs::ConfirmBox(MarkupText, nullptr);

    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
}

class FileDialogBox : public WindowFixture {};

// The window's three dialogs as the document commands run them.
TEST_F(FileDialogBox, TypeBoxShowsTheFiltersDescriptionAlone)
{
    struct TDialogCase {
        const TFileDialog& Settings;
        std::string Description;
        QFileDialog::AcceptMode Mode;
    };
    const std::string romFiles
        = "\xD4\xE0\xE9\xEB\xFB \xE4\xEB\xFF \xF1\xF2\xE5\xED\xE4\xE0 Ventrik";  // "Файлы для стенда Ventrik"
    const TDialogCase dialogs[] = {
        {Window->Form.OpenDialog1, romFiles, QFileDialog::AcceptOpen},
        {Window->Form.SaveDialog1, romFiles, QFileDialog::AcceptSave},
        {Window->Form.SaveDialog2,
         "\xD4\xE0\xE9\xEB\xFB \xE4\xEB\xFF \xEE\xF2\xF7\xE5\xF2\xE0-Ventrik",  // "Файлы для отчета-Ventrik"
         QFileDialog::AcceptSave},
    };
    for (const TDialogCase& c : dialogs) {
        SCOPED_TRACE(c.Description);
        const std::unique_ptr<QFileDialog> box = QtModalDialogs::FileDialogBox(c.Settings, nullptr);

        const auto* types = box->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(Cp1251Bytes(types->itemText(0)), c.Description);
        EXPECT_EQ(box->acceptMode(), c.Mode);
        EXPECT_EQ(box->fileMode(), QFileDialog::AnyFile);
        EXPECT_TRUE(box->testOption(QFileDialog::DontConfirmOverwrite));
    }
}

TEST_F(FileDialogBox, ProposesTheGivenName)
{
    TFileDialog settings = Window->Form.SaveDialog1;
    settings.InitialDir = QDir::homePath().toStdU16String();
    settings.FileName = DecodeCp1251("\xCE\xE1\xF9\xE8\xE9.rom");  // "Общий.rom"

    const std::unique_ptr<QFileDialog> box = QtModalDialogs::FileDialogBox(settings, nullptr);

    EXPECT_EQ(box->selectedFiles(), QStringList{QDir::home().filePath(QString::fromStdU16String(settings.FileName))});
}

}  // namespace
