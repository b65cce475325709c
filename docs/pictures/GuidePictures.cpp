// Makes the student's guide's pictures from the real bench window, offscreen:
//   guide-pictures EXAMPLES_FOLDER PICTURES_FOLDER
// It types the example first.txt into the program panel field by field, as a student does,
// loads and steps it, opens the box of keys, mistypes a field, and saves what the window shows
// as PNG files: start.png (the window after start-up), typed.png (the top of the program panel,
// typed), stepped.png (the window after two steps, with the status line and the cues),
// keys.png (the box of keys) and error.png (the error box of the mistyped field).

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <iostream>
#include <string>

#include "Application.h"
#include "BenchWindow.h"
#include "FieldText.h"
#include "Layout.h"
#include "ListingParser.h"
#include "QtModalDialogs.h"
#include "SourceFile.h"

namespace {

constexpr int TypedWords = 3;  // the words of first.txt
constexpr int PanelMargin = 4;

// The error box and the box of keys as the program shows them, saved instead of waited on; no
// other box is asked for.
class TPictureDialogs : public IModalDialogs {
public:
    explicit TPictureDialogs(QString folder) : Folder(std::move(folder)) {}

    TAnswer Confirm(const std::u16string&) override { return TAnswer::Cancel; }
    std::optional<std::u16string> Execute(const TFileDialog&) override { return std::nullopt; }
    void Inform(const std::u16string&, const std::u16string&) override {}
    void ShowLabResults(const TLabResults&) override {}
    std::optional<std::u16string> AskText(const std::u16string&, const std::u16string&) override
    {
        return std::nullopt;
    }
    void ShowError(const std::u16string& message) override
    {
        Grab(*QtModalDialogs::ErrorBox(QString::fromStdU16String(message), nullptr), QStringLiteral("error.png"));
    }
    void ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys) override
    {
        Grab(*QtModalDialogs::KeysBox(QString::fromStdU16String(title), keys, nullptr), QStringLiteral("keys.png"));
    }

private:
    void Grab(QWidget& box, const QString& name)
    {
        box.show();
        QApplication::processEvents();
        box.grab().save(Folder + name);
    }

    QString Folder;
};

QLineEdit* Field(const TBenchWindow& window, int edit)
{
    return window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(edit));
}

void Click(const TBenchWindow& window, const char* button)
{
    window.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    QApplication::processEvents();
}

void Save(const QPixmap& picture, const QString& path)
{
    if (!picture.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv, TPlatform::OffscreenUnlessChosen);
    if (argc != 3) {
        std::cerr << "usage: guide-pictures EXAMPLES_FOLDER PICTURES_FOLDER\n";
        return 2;
    }
    const std::string examples = argv[1];
    const QString pictures = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    try {
        TPictureDialogs dialogs(pictures);
        TBenchWindow window(dialogs);
        window.show();
        QApplication::processEvents();
        Save(window.grab(), pictures + QStringLiteral("start.png"));

        const TMachineState program = AssembleListing(ReadSource(examples + "/first.txt"));
        for (int word = 0; word < TypedWords; ++word) {
            const auto* bytes = reinterpret_cast<const Byte*>(&program.ProgMem[word]);
            for (int byte = 0; byte < 8; ++byte)
                Field(window, ProgramEdit(word, byte))->setText(QString::fromStdString(FieldText(bytes[byte])));
        }
        QApplication::processEvents();
        // The panel's headings and the typed words, decode lines included.
        QRect panel;
        for (int byte = 0; byte < 8; ++byte)
            panel |= Field(window, ProgramEdit(TypedWords, byte))->geometry();
        panel |= Field(window, FirstDecodeEdit + TypedWords)->geometry();
        panel.setTop(0);
        QWidget* central = window.centralWidget();
        Save(central->grab(panel.adjusted(-PanelMargin, 0, PanelMargin, PanelMargin)),
             pictures + QStringLiteral("typed.png"));

        Click(window, "Button2");  // "Загрузить комады"
        Click(window, "Button5");  // "Выполнить команды", twice
        Click(window, "Button5");
        Save(window.grab(), pictures + QStringLiteral("stepped.png"));
        window.Form.Click("mnuKeys");

        Field(window, ProgramEdit(0, 0))->setText(QStringLiteral("01o1"));
        Click(window, "Button3");  // reset: the next load reads the panel again
        Click(window, "Button2");
    } catch (const std::exception& error) {
        std::cerr << "guide-pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
