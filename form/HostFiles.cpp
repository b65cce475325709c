#include "HostFiles.h"

#include "HostText.h"
#include "RomFile.h"

void THostFiles::LoadProgram(TMachineState& state, const std::u16string& name) { LoadProgramFile(state, Utf8(name)); }

void THostFiles::SaveProgram(const TMachineState& state, const std::u16string& name)
{
    WriteRomFile(state, Utf8(name));
}

void THostFiles::SaveReport(const std::u16string& name, const TReportRows& rows) { WriteReportFile(Utf8(name), rows); }

TLab THostFiles::LoadLab(const std::u16string& name) { return ReadLabFile(Utf8(name)); }
