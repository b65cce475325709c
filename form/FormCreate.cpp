// Start-up of the bench form and the caption rule.

#include "Catalogue.h"
#include "TForm1.h"

TForm1::TForm1(IFormView& view, IModalDialogs& dialogs, IDocumentFiles& files)
    : View(view), Dialogs(dialogs), Files(files)
{
}

// The reference grids are filled by the front end from the layout table when it creates them.
void TForm1::FormCreate()
{
    // Four blanks end the prefix and the name is five blanks until a file is chosen, so the caption
    // ends in nine blanks (the trainer's own).
    CaptionPrefix = BenchText("Caption");
    Loaded = false;
    PrevPC = 0;
    ClearAll();
    FileName = u"     ";
    NameChosen = false;
    FileState = NothingToSave;
    SetCaption();
    OpenDialog1.DefaultExt = u"rom";
    SaveDialog1.DefaultExt = u"rom";
    SaveDialog2.DefaultExt = u"txt";
    const std::u16string programFilter = std::u16string(BenchText("Filter.Program")) + u"|*.rom";
    OpenDialog1.Filter = programFilter;
    CompareDialog.DefaultExt = u"rom";
    CompareDialog.Filter = programFilter;
    SaveDialog1.Filter = programFilter;
    SaveDialog2.Filter = std::u16string(BenchText("Filter.Report")) + u"|*.txt";
    LabDialog.DefaultExt = u"lab";
    LabDialog.Filter = std::u16string(BenchText("Filter.Lab")) + u"|*.lab";
}

void TForm1::ClearAll()
{
    InitMachine(Machine);
    InitAll();
    ShowAll();
}

std::u16string TForm1::NamePart(std::u16string_view fileName)
{
    const std::size_t separator = fileName.find_last_of(u"\\:/");
    return std::u16string(separator == std::u16string_view::npos ? fileName : fileName.substr(separator + 1));
}

void TForm1::SetCaption() { View.SetCaption(CaptionPrefix + NamePart(FileName)); }
