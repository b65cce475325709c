// The commands of the menu "Файл" and the report: they bind the program memory to a file,
// keep the caption in step with the file name and ask before the current program is dropped.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <optional>
#include <string>

#include "PromptTexts.h"
#include "ReportFile.h"
#include "RomFile.h"
#include "TForm1.h"

namespace {

// Where the file dialogs start: the given folder on Windows, the home folder elsewhere.
QString StartFolder(const QString& windowsFolder)
{
#ifdef Q_OS_WIN
    return windowsFolder;
#else
    Q_UNUSED(windowsFolder);
    return QDir::homePath();
#endif
}

// A chosen name whose name part has no extension gets the dialog's default one.
QString WithDefaultExt(const QString& chosen, const TFileDialog& dialog)
{
    if (dialog.DefaultExt.isEmpty() || TForm1::NamePart(chosen).contains(u'.'))
        return chosen;
    return chosen + u'.' + dialog.DefaultExt;
}

// Runs a file dialog from its start folder; the chosen name with its default extension, or
// nothing when the user cancelled.
std::optional<QString> RunDialog(IModalDialogs& dialogs, TFileDialog& dialog, const QString& windowsFolder)
{
    dialog.InitialDir = StartFolder(windowsFolder);
    const std::optional<QString> chosen = dialogs.Execute(dialog);
    if (!chosen)
        return std::nullopt;
    return WithDefaultExt(*chosen, dialog);
}

QString Text(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// A prompt's text with the name part of the file name in place.
QString PromptText(std::u16string_view prompt, const QString& fileName)
{
    return Text(prompt).arg(TForm1::NamePart(fileName));
}

// The file layer's form of a name: the host's encoding of the path.
std::string HostName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Answers the prompt before the document is dropped. True when the command goes on: No, or
// Yes and the document saved (state 1 under a name the user chooses, state 2 to its file).
// Cancel, or a cancelled save dialog, stops the command.
bool GoOnAfter(TForm1& form, TAnswer answer)
{
    if (answer == TAnswer::Cancel)
        return false;
    if (answer == TAnswer::No)
        return true;
    if (form.FileState == TForm1::PanelsLoaded)
        return form.SaveAs();
    WriteRomFile(form.Machine, HostName(form.FileName));
    return true;
}

}  // namespace

TAnswer TForm1::MesNewFile() { return Dialogs->Confirm(Text(NewFilePrompt)); }

TAnswer TForm1::MesOldFile() { return Dialogs->Confirm(PromptText(OldFilePrompt, FileName)); }

void TForm1::NewFile()
{
    FileName = QStringLiteral("Общий.rom");
    NameChosen = false;
    SetCaption();
    InitMachine(Machine);
    ShowAll();
    FileState = NothingToSave;
}

bool TForm1::SaveAs()
{
    // A name New gave is proposed (the blanks of start-up propose nothing).
    SaveDialog1.FileName = NameChosen ? QString() : FileName.trimmed();
    const std::optional<QString> chosen = RunDialog(*Dialogs, SaveDialog1, QStringLiteral("C:\\"));
    if (!chosen)
        return false;
    // The name is taken only once the file was written: a failed save leaves the document as it was.
    LoadAll();
    WriteRomFile(Machine, HostName(*chosen));
    FileName = *chosen;
    NameChosen = true;
    FileState = BoundToFile;
    return true;
}

void TForm1::InitFromFile(const QString& name) { LoadProgramFile(Machine, HostName(name)); }

void TForm1::mnuNewClick()
{
    if (FileState != NothingToSave) {
        const TAnswer answer = FileState == PanelsLoaded ? MesNewFile() : MesOldFile();
        if (answer == TAnswer::Yes && FileState == BoundToFile)
            LoadAll();
        if (!GoOnAfter(*this, answer))
            return;
    }
    NewFile();
}

void TForm1::mnuOpenClick()
{
    if (FileState != NothingToSave && !GoOnAfter(*this, Dialogs->Confirm(PromptText(OpenPrompt, FileName))))
        return;
    const std::optional<QString> chosen = RunDialog(*Dialogs, OpenDialog1, QStringLiteral("c:\\"));
    if (!chosen)
        return;
    OpenChosenFile(*chosen);
}

void TForm1::OpenChosenFile(const QString& name)
{
    // The name is taken only once the file was read: a failed read leaves the document as it was.
    InitFromFile(name);
    FileName = name;
    NameChosen = true;
    SetCaption();
    FileState = BoundToFile;
    ShowAll();
}

void TForm1::mnuSaveClick()
{
    if (FileState == NothingToSave)
        return;
    // Only a name the user chose is written to directly; any other is asked for through Save as.
    if (!NameChosen) {
        mnuSaveAsClick();
        return;
    }
    WriteRomFile(Machine, HostName(FileName));
}

void TForm1::mnuSaveAsClick()
{
    SaveAs();
    SetCaption();
}

void TForm1::mnuCloseClick() { close(); }

void TForm1::FormClose(TCloseAction& Action)
{
    // The window stays open unless the prompt lets it go and any save it asks for is done.
    Action = TCloseAction::caNone;
    if (FileState != NothingToSave && !GoOnAfter(*this, Dialogs->Confirm(PromptText(ExitPrompt, FileName))))
        return;
    Action = TCloseAction::caFree;
}

void TForm1::mnuReportClick()
{
    const std::optional<QString> chosen = RunDialog(*Dialogs, SaveDialog2, QStringLiteral("C:\\"));
    if (!chosen)
        return;
    ReportName = *chosen;
    LoadAll();
    TReportRows rows;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            rows[r][c] = ProgEdits[8 * r + c]->text().toStdU16String();
    WriteReportFile(HostName(ReportName), rows);
}
