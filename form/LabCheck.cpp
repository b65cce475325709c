// The check against a lab (mnuCheckLab): a lab file's cases run on the program the panel shows, as
// ventrik-trace --lab grades a program file, and the results shown to the student: every
// visible case with what it expected and what the program left, the hidden cases only counted.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "FileDialogs.h"
#include "HostText.h"
#include "LabRun.h"
#include "TForm1.h"
#include "TextCodec.h"

namespace {

std::u16string Decimal(unsigned value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// "RON3=1111 Z=1": the registers of the checks, each with its expected or its held value.
std::u16string Registers(const std::vector<TRegisterCheck>& checks, Byte TRegisterCheck::*value)
{
    std::string text;
    for (const TRegisterCheck& check : checks) {
        if (!text.empty())
            text += ' ';
        text += std::string(check.Register->Name) + '=' + RegisterText(*check.Register, check.*value);
    }
    return Utf16(text);
}

// The lab of the file; a text that is no lab is told as FILE:LINE:COLUMN: message, the way the
// trace runner tells it, in the error box's code page.
TLab ReadLab(IDocumentFiles& files, const std::u16string& name)
{
    try {
        return files.LoadLab(name);
    } catch (const ELabError& error) {
        throw std::runtime_error(EncodeCp1251(TForm1::NamePart(name) + u':' + Utf16(error.what())));
    }
}

TLabResults Results(const TLab& lab, const std::vector<TCaseResult>& cases)
{
    TLabResults results;
    results.Title = BenchText("Lab.Title");
    results.Heading = Utf16(lab.Title);
    for (const TTextKey column : {TTextKey("Lab.Case"), TTextKey("Lab.Result"), TTextKey("Lab.Expected"),
                                  TTextKey("Lab.Held"), TTextKey("Lab.Points")})
        results.Columns.emplace_back(BenchText(column));
    unsigned hidden = 0;
    unsigned hiddenPassed = 0;
    for (const TCaseResult& result : cases) {
        // A hidden case's name, values and points would tell what it checks.
        if (result.Hidden) {
            ++hidden;
            hiddenPassed += result.Passed() ? 1 : 0;
            continue;
        }
        results.Rows.push_back({
            Utf16(result.Name),
            std::u16string(result.Passed() ? BenchText("Lab.Passed") : BenchText("Lab.Failed")),
            Registers(result.Checks, &TRegisterCheck::Expected),
            Registers(result.Checks, &TRegisterCheck::Held),
            FillText(BenchText("Lab.PointsOf"), {Decimal(result.Score()), Decimal(result.Points)}),
        });
    }
    if (results.Rows.empty())
        results.Summary.emplace_back(BenchText("Lab.NoVisible"));
    if (hidden > 0)
        results.Summary.push_back(FillText(BenchText("Lab.Hidden"), {Decimal(hidden), Decimal(hiddenPassed)}));
    results.Summary.push_back(FillText(BenchText("Lab.Score"), {Decimal(LabScore(cases)), Decimal(lab.MaxScore())}));
    return results;
}

}  // namespace

// The panel is converted first, so that a field that does not convert is told before a lab is
// asked for; the machine, the document, the marker and the last step stay as they are. The
// status line tells the points once the box is closed.
void TForm1::mnuCheckLabClick()
{
    const TMachineState program = PanelProgram();
    const std::optional<std::u16string> chosen = RunDialog(Dialogs, LabDialog, u"c:\\");
    if (!chosen)
        return;
    const TLab lab = ReadLab(Files, *chosen);
    const std::vector<TCaseResult> cases = RunLab(lab, program);
    Dialogs.ShowLabResults(Results(lab, cases));
    SetStatus(FillText(BenchText("Status.Lab"),
                       {NamePart(*chosen), Decimal(LabScore(cases)), Decimal(lab.MaxScore())}));
}
