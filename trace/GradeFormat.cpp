#include "GradeFormat.h"

#include "TextCodec.h"

namespace {

constexpr const char* CsvResults[] = {"pass", "fail", "error"};  // by TGradeResult

const char* HaltedText(bool halted) { return halted ? "halted" : "not halted"; }
const char* HaltedCsv(bool halted) { return halted ? "yes" : "no"; }

}  // namespace

void WriteGradeText(std::ostream& out, const TTraceOptions& options, const TGrade& grade)
{
    out << PrintableText(grade.RomName) << ": ";
    if (grade.Result == TGradeResult::Error) {
        out << grade.Error << '\n';
        return;
    }
    out << (grade.Result == TGradeResult::Pass ? "pass" : "FAIL");
    for (std::size_t i = 0; i < options.Expects.size(); ++i) {
        const TRegisterValue& expect = options.Expects[i];
        if (grade.Values[i] != expect.Value)
            out << "  " << expect.Register->Name << '=' << RegisterText(*expect.Register, grade.Values[i])
                << " (expected " << RegisterText(*expect.Register, expect.Value) << ')';
    }
    out << "  " << grade.Run.Steps << (grade.Run.Steps == 1 ? " step  " : " steps  ") << HaltedText(grade.Run.Halted)
        << '\n';
}

void WriteGradeCsvHeader(std::ostream& out, const TTraceOptions& options)
{
    out << "file,result,steps,halted,error";
    for (const auto& expect : options.Expects)
        out << ',' << expect.Register->Name;
    out << '\n';
}

void WriteGradeCsv(std::ostream& out, const TTraceOptions& options, const TGrade& grade)
{
    out << CsvField(PrintableText(grade.RomName)) << ',' << CsvResults[static_cast<int>(grade.Result)] << ',';
    if (grade.Result == TGradeResult::Error) {
        out << ",," << CsvField(grade.Error) << std::string(options.Expects.size(), ',') << '\n';
        return;
    }
    out << grade.Run.Steps << ',' << HaltedCsv(grade.Run.Halted) << ',';
    for (std::size_t i = 0; i < options.Expects.size(); ++i)
        out << ',' << RegisterText(*options.Expects[i].Register, grade.Values[i]);
    out << '\n';
}
