// The commands of the menu N1, the report, the examples and the program's link: they bind the
// program memory to a file, keep the caption in step with the file name and ask before the current
// program is dropped.

#include <cstring>
#include <optional>
#include <string>

#include "Catalogue.h"
#include "FileDialogs.h"
#include "HostText.h"
#include "ProgramLink.h"
#include "TForm1.h"

namespace {

// The text without the blanks at either end.
std::u16string Trimmed(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    return std::u16string(text.substr(first, text.find_last_not_of(u' ') - first + 1));
}

// A prompt's text with the name part of the file name in place of its "%1".
std::u16string PromptText(TTextKey prompt, const std::u16string& fileName)
{
    return FillText(BenchText(prompt), {TForm1::NamePart(fileName)});
}

}  // namespace

// Answers the prompt before the document is dropped. True when the command goes on: No, or
// Yes and the document saved (state 1, an example's program or a program opened from a link,
// under a name the user chooses; state 2 to its file). Cancel, or a cancelled save dialog, stops
// the command.
bool TForm1::GoOnAfter(TAnswer answer)
{
    if (answer == TAnswer::Cancel)
        return false;
    if (answer == TAnswer::No)
        return true;
    if (FileState == PanelsLoaded || !NameChosen)
        return SaveAs();
    // Bound to a file: program memory as the machine holds it, without the panels (the trainer's own).
    Files.SaveProgram(Machine, FileName);
    return true;
}

TAnswer TForm1::MesNewFile() { return Dialogs.Confirm(std::u16string(BenchText("Prompt.New"))); }

TAnswer TForm1::MesOldFile() { return Dialogs.Confirm(PromptText("Prompt.Old", FileName)); }

void TForm1::NewFile()
{
    FileName = BenchText("UntitledName");
    NameChosen = false;
    SetCaption();
    InitMachine(Machine);
    ShowAll();
    FileState = NothingToSave;
    MachineReplaced();
    SetStatus(std::u16string(BenchText("Status.New")));
}

bool TForm1::SaveAs()
{
    // A name New gave is proposed (the blanks of start-up propose nothing).
    SaveDialog1.FileName = NameChosen ? std::u16string() : Trimmed(FileName);
    const std::optional<std::u16string> chosen = RunDialog(Dialogs, SaveDialog1, u"C:\\");
    if (!chosen)
        return false;
    // The name is taken only once the file was written: a failed save leaves the document as it was.
    LoadAll();
    Files.SaveProgram(Machine, *chosen);
    FileName = *chosen;
    NameChosen = true;
    FileState = BoundToFile;
    return true;
}

void TForm1::InitFromFile(const std::u16string& name) { Files.LoadProgram(Machine, name); }

void TForm1::mnuNewClick()
{
    if (FileState != NothingToSave) {
        const TAnswer answer = FileState == PanelsLoaded ? MesNewFile() : MesOldFile();
        // New alone reads the panels before saving a bound document (the trainer's own).
        if (answer == TAnswer::Yes && FileState == BoundToFile)
            LoadAll();
        if (!GoOnAfter(answer))
            return;
    }
    NewFile();
}

void TForm1::mnuOpenClick()
{
    if (FileState != NothingToSave && !GoOnAfter(Dialogs.Confirm(PromptText("Prompt.Open", FileName))))
        return;
    const std::optional<std::u16string> chosen = RunDialog(Dialogs, OpenDialog1, u"c:\\");
    if (!chosen)
        return;
    OpenChosenFile(*chosen);
}

void TForm1::OpenChosenFile(const std::u16string& name)
{
    // The name is taken only once the file was read: a failed read leaves the document as it was.
    InitFromFile(name);
    FileName = name;
    NameChosen = true;
    SetCaption();
    FileState = BoundToFile;
    ShowAll();
    MachineReplaced();
    SetStatus(FillText(BenchText("Status.Open"), {NamePart(name)}));
}

void TForm1::mnuExampleClick(const TExample& example)
{
    if (FileState != NothingToSave && !GoOnAfter(Dialogs.Confirm(PromptText("Prompt.Open", FileName))))
        return;
    // As Open once its dialog chose a file: the machine cleared, the program in, the caption.
    InitMachine(Machine);
    std::memcpy(Machine.ProgMem, ExampleProgram(example).data(), RomSize);
    FileName = Utf16(example.File) + u".rom";
    NameChosen = false;
    SetCaption();
    FileState = BoundToFile;
    ShowAll();
    MachineReplaced();
    Dialogs.Inform(std::u16string(BenchText(example.Title)),
                   std::u16string(BenchText(example.Description)) + u"\n\n" + std::u16string(BenchText("Example.Run")));
    // Told once the box is closed: while a box is open, nothing outside it is read.
    SetStatus(FillText(BenchText("Status.Example"), {FileName}));
}

void TForm1::OpenGivenFile(const std::u16string& name)
{
    if (!name.empty())
        Guarded([this, &name] { OpenChosenFile(name); });
}

void TForm1::OpenGivenLink(std::string_view link)
{
    if (IsProgramLink(link))
        Guarded([this, link] { OpenProgramLink(link); });
}

// A link's program is read before anything is asked, so a broken link changes nothing and asks
// nothing; once opened it stands as a new document does, under the untitled name, with
// something to save.
void TForm1::OpenProgramLink(std::string_view link)
{
    TMachineState linked{};
    LoadProgramLink(linked, link);
    if (FileState != NothingToSave && !GoOnAfter(Dialogs.Confirm(PromptText("Prompt.Open", FileName))))
        return;
    Machine = linked;
    FileName = BenchText("UntitledName");
    NameChosen = false;
    SetCaption();
    FileState = BoundToFile;
    ShowAll();
    MachineReplaced();
    SetStatus(std::u16string(BenchText("Status.Link")));
}

// The link of the program the panel shows, converted as a save converts it (without taking it
// into the machine); the status line tells when it is on the clipboard.
void TForm1::mnuCopyLinkClick()
{
    if (View.CopyLink(ProgramLink(PanelProgram())))
        SetStatus(std::u16string(BenchText("Status.LinkCopied")));
}

// Writes program memory as the machine holds it; typing alone leaves nothing to save (the trainer's own).
void TForm1::mnuSaveClick()
{
    if (FileState == NothingToSave)
        return;
    // Only a name the user chose is written to directly; any other is asked for through Save as.
    if (!NameChosen) {
        mnuSaveAsClick();
        return;
    }
    Files.SaveProgram(Machine, FileName);
    SetStatus(FillText(BenchText("Status.Save"), {NamePart(FileName)}));
}

void TForm1::mnuSaveAsClick()
{
    const bool saved = SaveAs();
    SetCaption();
    if (saved)
        SetStatus(FillText(BenchText("Status.Save"), {NamePart(FileName)}));
}

void TForm1::mnuCloseClick() { CloseRequested = true; }

void TForm1::FormClose(TCloseAction& Action)
{
    // The window stays open unless the prompt lets it go and any save it asks for is done.
    Action = TCloseAction::caNone;
    if (FileState != NothingToSave && !GoOnAfter(Dialogs.Confirm(PromptText("Prompt.Exit", FileName))))
        return;
    Action = TCloseAction::caFree;
}

void TForm1::mnuReportClick()
{
    const std::optional<std::u16string> chosen = RunDialog(Dialogs, SaveDialog2, u"C:\\");
    if (!chosen)
        return;
    ReportName = *chosen;
    LoadAll();
    TReportRows rows;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            rows[r][c] = View.EditText(ProgEdits[8 * r + c]);
    Files.SaveReport(ReportName, rows);
    SetStatus(FillText(BenchText("Status.Report"), {NamePart(ReportName)}));
}
