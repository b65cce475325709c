// The check against a lab (mnuCheckLab): a lab file's cases run on the program the panel shows, as
// ventrik-trace --lab grades a program file, and the results shown to the student: every
// visible case with what it expected and what the program left, the hidden cases only counted.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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

// A text of the catalogue with "%1" and "%2" filled in.
std::u16string Filled(TTextKey key, std::u16string_view first, std::u16string_view second = {})
{
    std::u16string text(BenchText(key));
    for (const auto& [place, value] : {std::pair{u"%1", first}, std::pair{u"%2", second}})
        if (const std::size_t at = text.find(place); at != std::u16string::npos)
            text.replace(at, 2, value);
    return text;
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
            Filled("Lab.PointsOf", Decimal(result.Score()), Decimal(result.Points)),
        });
    }
    if (results.Rows.empty())
        results.Summary.emplace_back(BenchText("Lab.NoVisible"));
    if (hidden > 0)
        results.Summary.push_back(Filled("Lab.Hidden", Decimal(hidden), Decimal(hiddenPassed)));
    results.Summary.push_back(Filled("Lab.Score", Decimal(LabScore(cases)), Decimal(lab.MaxScore())));
    return results;
}

}  // namespace

// The panel is converted first, so that a field that does not convert is told before a lab is
// asked for; the machine, the document and the marker stay as they are.
void TForm1::mnuCheckLabClick()
{
    const TMachineState program = PanelProgram();
    const std::optional<std::u16string> chosen = RunDialog(Dialogs, LabDialog, u"c:\\");
    if (!chosen)
        return;
    const TLab lab = ReadLab(Files, *chosen);
    Dialogs.ShowLabResults(Results(lab, RunLab(lab, program)));
}
