#pragma once
// The form's files in the browser. They live in a folder of the module's own file system, where
// the desktop's file layer reads and writes them; the page copies a file chosen by Open in
// before it is read and hands every written file over (a download, or a write through the
// File System Access API).

#include "DocumentFiles.h"
#include "HostFiles.h"

class PageFiles : public IDocumentFiles {
public:
    // Makes the folder of the files the current folder.
    PageFiles();

    void LoadProgram(TMachineState& state, const std::u16string& name) override;
    void SaveProgram(const TMachineState& state, const std::u16string& name) override;
    void SaveReport(const std::u16string& name, const TReportRows& rows) override;

private:
    THostFiles Host;
};
