#pragma once
// The desktop's files: by name through the file layer, each name handed to the host as its
// UTF-8 path bytes.

#include "DocumentFiles.h"

class THostFiles : public IDocumentFiles {
public:
    void LoadProgram(TMachineState& state, const std::u16string& name) override;
    void SaveProgram(const TMachineState& state, const std::u16string& name) override;
    void SaveReport(const std::u16string& name, const TReportRows& rows) override;
    TLab LoadLab(const std::u16string& name) override;
};
