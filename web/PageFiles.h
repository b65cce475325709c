#pragma once
// The form's files in the browser. They live in a folder of the module's own file system, where
// the desktop's file layer reads and writes them; the page copies the beginning of a file chosen
// by Open (a lab file whole) in before it is read and hands every written file over (a download, or a write through
// the File System Access API). A file the browser refuses fails as a file the file layer may not
// touch.

#include "DocumentFiles.h"
#include "HostFiles.h"
#include "ModalDialogs.h"

class PageFiles : public IDocumentFiles {
public:
    // Makes the folder of the files the current folder. nameDialog asks for the name of a
    // download when the document's own file may not be written.
    explicit PageFiles(const TFileDialog& nameDialog);

    void LoadProgram(TMachineState& state, const std::u16string& name) override;
    void SaveProgram(const TMachineState& state, const std::u16string& name) override;
    void SaveReport(const std::u16string& name, const TReportRows& rows) override;
    TLab LoadLab(const std::u16string& name) override;
    void LoadReference(TMachineState& state, const std::u16string& name) override;

private:
    THostFiles Host;
    const TFileDialog& NameDialog;
};
