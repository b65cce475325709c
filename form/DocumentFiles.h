#pragma once
// Where the form's files come from and go to: by name through the file layer on the desktop, as
// bytes handed to and from the page in the browser. Failures raise EInOutError.

#include <string>

#include "LabFile.h"
#include "ReportFile.h"
#include "Unit11.h"

class IDocumentFiles {
public:
    virtual ~IDocumentFiles() = default;
    // Clears the machine and fills program memory from the file `name`; a failed read leaves the
    // machine as it was; an empty name only clears.
    virtual void LoadProgram(TMachineState& state, const std::u16string& name) = 0;
    // Writes program memory to the file `name`, replacing it whole.
    virtual void SaveProgram(const TMachineState& state, const std::u16string& name) = 0;
    // Builds the report of rows and writes it to the file `name`, replacing it whole.
    virtual void SaveReport(const std::u16string& name, const TReportRows& rows) = 0;
    // The lab of the lab file `name`, read whole; raises ELabError when its text is no lab.
    virtual TLab LoadLab(const std::u16string& name) = 0;
    // Fills `state` as LoadProgram does from a program that does not become the document's
    // file (a reference to compare with).
    virtual void LoadReference(TMachineState& state, const std::u16string& name) { LoadProgram(state, name); }
};
