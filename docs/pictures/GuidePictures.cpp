// Makes the student's guide's pictures from the real bench window, offscreen:
//   guide-pictures EXAMPLES_FOLDER PICTURES_FOLDER
// It types the example first.txt into the program panel field by field, as a student does,
// loads and steps it, opens the box of keys, mistypes a field, and saves what the window shows
// as PNG files: start.png (the window after start-up), typed.png (the top of the program panel,
// typed), stepped.png (the window after two steps, with the status line and the cues),
// keys.png (the box of keys) and error.png (the error box of the mistyped field). Then it runs
// examples from their listings and saves the picture of the data path after a few telling
// steps: path-alu.png (an addition into a register), path-shift.png (a shift of the pair),
// path-jump.png and path-no-jump.png (a jump taken and one not taken), path-call.png and
// path-return.png.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <iostream>
#include <string>

#include "Application.h"
#include "BenchWindow.h"
#include "DataPathWindow.h"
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

// A register set before the run, as the listing's comment asks.
struct TSetting {
    int Register;  // 0..15 RON, 16 RQ
    Byte Value;
};

// The picture of the data path after each of the given steps of an example, run from its
// listing with the registers set; the machine taken in as a load takes it.
void PathPictures(TBenchWindow& window, const std::string& listing, std::initializer_list<TSetting> settings,
                  std::initializer_list<std::pair<int, const char*>> pictures, const QString& folder)
{
    Click(window, "Button3");
    TMachineState machine = AssembleListing(ReadSource(listing));
    for (const TSetting& setting : settings)
        (setting.Register < 16 ? machine.RON[setting.Register] : machine.RQ) = setting.Value;
    window.Form.Machine = machine;
    window.Form.Loaded = true;
    window.Form.ShowAll();
    window.Form.Click("mnuDataPath");
    int done = 0;
    for (const auto& [step, name] : pictures) {
        for (; done < step; ++done)
            Click(window, "Button5");
        Save(window.PathWindow->grab(), folder + QString::fromLatin1(name));
    }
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

        PathPictures(window, examples + "/first.txt", {}, {{2, "path-alu.png"}}, pictures);
        PathPictures(window, examples + "/shift-pair.txt", {{1, 1}, {16, 8}}, {{1, "path-shift.png"}}, pictures);
        // Word 0 loads StReg with F3 and OVR set, C4 clear: Jf3 jumps, Jc4 at word 5 does not.
        PathPictures(window, examples + "/jumps.txt", {{1, 7}, {2, 1}}, {{2, "path-jump.png"}, {4, "path-no-jump.png"}},
                     pictures);
        PathPictures(window, examples + "/call.txt", {{1, 1}, {2, 3}}, {{1, "path-call.png"}, {3, "path-return.png"}},
                     pictures);
    } catch (const std::exception& error) {
        std::cerr << "guide-pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
