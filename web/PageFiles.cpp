#include "PageFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include "InOutError.h"
#include "PageBridge.h"
#include "RomFile.h"

namespace {

constexpr const char* FilesFolder = "/files";
constexpr mode_t FolderMode = 0777;
// One byte more than a microprogram file holds, so that a longer file still reads as longer.
constexpr int FetchedBytes = RomSize + 1;

// A refusal of the browser is what the file layer reports for a file it may not touch.
void Check(bool done)
{
    if (!done)
        throw InOutError(AccessDeniedCode);
}

}  // namespace

PageFiles::PageFiles(const TFileDialog& nameDialog) : NameDialog(nameDialog)
{
    ::mkdir(FilesFolder, FolderMode);
    ::chdir(FilesFolder);
}

void PageFiles::LoadProgram(TMachineState& state, const std::u16string& name)
{
    Check(PageBridge::Fetch(name, FetchedBytes));
    Host.LoadProgram(state, name);
    PageBridge::BindOpened();
}

// As LoadProgram, without binding the document to the file.
void PageFiles::LoadReference(TMachineState& state, const std::u16string& name)
{
    Check(PageBridge::Fetch(name, FetchedBytes));
    Host.LoadProgram(state, name);
}

void PageFiles::SaveProgram(const TMachineState& state, const std::u16string& name)
{
    Host.SaveProgram(state, name);
    Check(PageBridge::DeliverDocument(name, NameDialog));
}

void PageFiles::SaveReport(const std::u16string& name, const TReportRows& rows)
{
    Host.SaveReport(name, rows);
    Check(PageBridge::DeliverChosen(name));
}

// A lab file is no document: the file it was read from binds nothing.
TLab PageFiles::LoadLab(const std::u16string& name)
{
    Check(PageBridge::Fetch(name, PageBridge::WholeFile));
    return Host.LoadLab(name);
}
