#include "LabFormat.h"

#include <algorithm>
#include <vector>

#include "GradeFormat.h"
#include "TextCodec.h"

namespace {

constexpr const char* CsvResults[] = {"pass", "fail", "error"};  // by TGradeResult

const char* YesNo(bool yes) { return yes ? "yes" : "no"; }

// The registers some case of the lab expects, in the order they first appear.
std::vector<const TMachineRegister*> ExpectedRegisters(const TLab& lab)
{
    std::vector<const TMachineRegister*> registers;
    for (const TLabCase& labCase : lab.Cases)
        for (const TRegisterValue& expect : labCase.Expects)
            if (std::find(registers.begin(), registers.end(), expect.Register) == registers.end())
                registers.push_back(expect.Register);
    return registers;
}

}  // namespace

std::string CheckText(const TRegisterCheck& check)
{
    const TMachineRegister& reg = *check.Register;
    return std::string(reg.Name) + '=' + RegisterText(reg, check.Held)
           + (check.Passed() ? " (as expected)" : " (expected " + RegisterText(reg, check.Expected) + ')');
}

std::string RunText(const TRunResult& run)
{
    return std::to_string(run.Steps) + (run.Steps == 1 ? " step, " : " steps, ")
           + (run.Halted ? "halted" : "not halted");
}

std::string PointsText(unsigned score, unsigned points)
{
    return std::to_string(score) + " of " + std::to_string(points) + (points == 1 ? " point" : " points");
}

std::string ScoreText(const TLab& lab, const TLabGrade& grade)
{
    return lab.Title + ": " + PointsText(grade.Score(), lab.MaxScore());
}

std::string CaseTitle(const TLabCase& labCase) { return labCase.Hidden ? labCase.Name + " (hidden)" : labCase.Name; }

void WriteLabText(std::ostream& out, const TLab& lab, const TLabGrade& grade)
{
    const std::string file = PrintableText(grade.RomName) + ": ";
    if (!grade.Error.empty()) {
        out << file << grade.Error << '\n';
        return;
    }
    for (std::size_t i = 0; i < lab.Cases.size(); ++i) {
        const TCaseResult& result = grade.Results[i];
        out << file << CaseTitle(lab.Cases[i]) << ": " << (result.Passed() ? "pass" : "FAIL");
        if (!result.Hidden)
            for (const TRegisterCheck& check : result.Checks)
                if (!check.Passed())
                    out << "  " << CheckText(check);
        out << "  " << PointsText(result.Score(), result.Points) << "  " << result.Run.Steps
            << (result.Run.Steps == 1 ? " step  " : " steps  ") << (result.Run.Halted ? "halted" : "not halted")
            << '\n';
    }
    out << file << PointsText(grade.Score(), lab.MaxScore()) << '\n';
}

void WriteLabCsvHeader(std::ostream& out, const TLab& lab)
{
    out << "file,case,hidden,result,score,points,steps,halted,error";
    for (const TMachineRegister* reg : ExpectedRegisters(lab))
        out << ',' << reg->Name;
    out << '\n';
}

void WriteLabCsv(std::ostream& out, const TLab& lab, const TLabGrade& grade)
{
    const std::vector<const TMachineRegister*> registers = ExpectedRegisters(lab);
    const std::string file = CsvField(PrintableText(grade.RomName));
    for (std::size_t i = 0; i < lab.Cases.size(); ++i) {
        const TLabCase& labCase = lab.Cases[i];
        out << file << ',' << CsvField(labCase.Name) << ',' << YesNo(labCase.Hidden) << ',';
        if (!grade.Error.empty()) {
            out << CsvResults[static_cast<int>(TGradeResult::Error)] << ",0," << labCase.Points << ",,,"
                << CsvField(grade.Error) << std::string(registers.size(), ',') << '\n';
            continue;
        }
        const TCaseResult& result = grade.Results[i];
        out << CsvResults[static_cast<int>(result.Passed() ? TGradeResult::Pass : TGradeResult::Fail)] << ','
            << result.Score() << ',' << result.Points << ',' << result.Run.Steps << ',' << YesNo(result.Run.Halted)
            << ',';
        for (const TMachineRegister* reg : registers) {
            out << ',';
            const auto check = std::find_if(result.Checks.begin(), result.Checks.end(),
                                            [&](const TRegisterCheck& c) { return c.Register == reg; });
            if (check != result.Checks.end())
                out << RegisterText(*reg, check->Held);
        }
        out << '\n';
    }
}
