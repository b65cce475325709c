#include "LabGrade.h"

#include <algorithm>

#include "Errors.h"
#include "LabFormat.h"
#include "PlatformFormat.h"
#include "RomFile.h"
#include "TextCodec.h"

TGradeResult TLabGrade::Result() const
{
    if (!Error.empty())
        return TGradeResult::Error;
    const bool passed
        = std::all_of(Results.begin(), Results.end(), [](const TCaseResult& result) { return result.Passed(); });
    return passed ? TGradeResult::Pass : TGradeResult::Fail;
}

TLab GradedLab(const TTraceOptions& options)
{
    TLab lab = ReadLabFile(options.LabName);
    if (options.CaseNames.empty())
        return lab;
    for (const std::string& name : options.CaseNames)
        if (std::none_of(lab.Cases.begin(), lab.Cases.end(), [&](const TLabCase& c) { return c.Name == name; }))
            throw ETraceArgument("--case: the lab has no case named '" + PrintableText(name) + "'", LabUsage);
    std::erase_if(lab.Cases, [&](const TLabCase& c) {
        return std::find(options.CaseNames.begin(), options.CaseNames.end(), c.Name) == options.CaseNames.end();
    });
    return lab;
}

TLabGrade GradeFileWithLab(const TLab& lab, const std::string& romName)
{
    TLabGrade grade;
    grade.RomName = romName;
    TMachineState program{};
    try {
        LoadProgramFile(program, romName);
    } catch (const EInOutError& error) {
        grade.Error = error.what();
        return grade;
    }
    grade.Results = RunLab(lab, program);
    return grade;
}

int GradeWithLab(const TTraceOptions& options, const TLab& lab, TStandardOutput& output)
{
    std::ostream& out = output.Stream();
    if (options.Output == TTraceOutput::Csv)
        WriteLabCsvHeader(out, lab);
    TGradeResult worst = TGradeResult::Pass;
    for (const std::string& romName : options.RomNames) {
        const TLabGrade grade = GradeFileWithLab(lab, romName);
        switch (options.Output) {
        case TTraceOutput::Csv:
            WriteLabCsv(out, lab, grade);
            break;
        case TTraceOutput::Gradescope:
            WriteGradescope(out, lab, grade);
            break;
        case TTraceOutput::Vpl:
            WriteVpl(out, lab, grade);
            break;
        case TTraceOutput::CodeRunner:
            WriteCodeRunner(out, lab, grade);
            break;
        default:
            WriteLabText(out, lab, grade);
        }
        output.Flush();  // each file's report as soon as it is known, kept if the run is stopped
        worst = std::max(worst, grade.Result());
    }
    return static_cast<int>(worst);
}
