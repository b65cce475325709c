// ventrik-trace: runs microprograms on the engine without the window. With one file it prints
// what each step did; with expectations or several files it grades each file, and with a lab
// file it grades each file against the lab's cases; with a reference program it finds where a
// file's run parts from the reference's. Wrong arguments, an unreadable file being
// traced, an unreadable lab file and a failed write end the run with one line on stderr and
// exit status 2; a reader that closed the pipe too (SIGPIPE is ignored, so that the write
// fails instead of the process dying with status 141).

#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>

#include "CompareFormat.h"
#include "Errors.h"
#include "Grade.h"
#include "RunComparison.h"
#include "GradeFormat.h"
#include "HexRecord.h"
#include "HostText.h"
#include "InOutError.h"
#include "LabFile.h"
#include "LabGrade.h"
#include "StandardOutput.h"
#include "StepDescription.h"
#include "StepRun.h"
#include "StepSentence.h"
#include "TextCodec.h"
#include "TraceFormat.h"
#include "TraceHelp.h"
#include "TraceOptions.h"

namespace {

constexpr int ErrorStatus = 2;

// The step told in words, as the bench's status line tells it, in UTF-8; empty unless asked for.
std::string Explanation(const TTraceOptions& options, const TMachineState& before)
{
    return options.Explain ? Utf8(StepSentence(DescribeStep(before), options.ExplainLanguage())) : std::string();
}

void Trace(const TTraceOptions& options, const std::string& romName, TStandardOutput& output)
{
    TMachineState state = StartState(options, romName);
    std::ostream& out = output.Stream();
    const int stepWidth = static_cast<int>(std::to_string(options.StepLimit()).size());
    if (options.Output == TTraceOutput::Csv)
        WriteCsvHeader(out, options.Explain);
    const TRunLimit limit = options.RunLimit();
    RunSteps(state, limit, [&](std::uint64_t step, const TMachineState& before, const TMachineState& after) {
        if (options.Output == TTraceOutput::Text)
            WriteTextStep(out, step, stepWidth, before, after, Explanation(options, before));
        else if (options.Output == TTraceOutput::Csv)
            WriteCsvStep(out, step, before, after, Explanation(options, before));
        output.Check();
    });
    if (options.Output == TTraceOutput::Dump)
        out << HexRecord(state) << '\n';
}

constexpr int SameStatus = 0;
constexpr int PartedStatus = 1;

// Runs the file beside the reference from the same start; fileName names the file being read.
// Returns the exit status of the comparison.
int Compare(const TTraceOptions& options, TStandardOutput& output, std::string& fileName)
{
    fileName = options.CompareName;
    const TMachineState reference = StartState(options, fileName);
    fileName = options.RomNames.front();
    const TMachineState candidate = StartState(options, fileName);
    fileName.clear();
    const TRunComparison comparison = CompareRuns(reference, candidate, options.RunLimit());
    WriteComparison(output.Stream(), options.CompareName, options.RomNames.front(), comparison,
                    options.ExplainLanguage());
    return comparison.Difference ? PartedStatus : SameStatus;
}

// Returns the exit status of the grading.
int Grade(const TTraceOptions& options, TStandardOutput& output)
{
    std::ostream& out = output.Stream();
    const bool csv = options.Output == TTraceOutput::Csv;
    if (csv)
        WriteGradeCsvHeader(out, options);
    TGradeResult worst = TGradeResult::Pass;
    for (const auto& romName : options.RomNames) {
        const TGrade grade = GradeFile(options, romName);
        if (csv)
            WriteGradeCsv(out, options, grade);
        else
            WriteGradeText(out, options, grade);
        output.Flush();  // each file's line as soon as it is known, kept if the run is stopped
        worst = std::max(worst, grade.Result);
    }
    return static_cast<int>(worst);
}

}  // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    TStandardOutput output;
    std::string fileName;  // the file being traced or the lab file, which its error line names
    try {
        const TTraceOptions options = ParseTraceOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
        int status = 0;
        if (options.Action == TTraceAction::Help) {
            WriteHelp(output.Stream());
        } else if (options.Action == TTraceAction::Version) {
            WriteVersion(output.Stream());
        } else if (options.Compares()) {
            status = Compare(options, output, fileName);
        } else if (!options.LabName.empty()) {
            fileName = options.LabName;
            const TLab lab = GradedLab(options);
            fileName.clear();
            status = GradeWithLab(options, lab, output);
        } else if (options.Grades()) {
            status = Grade(options, output);
        } else {
            fileName = options.RomNames.empty() ? std::string() : options.RomNames.front();
            Trace(options, fileName, output);
        }
        output.Flush();
        return status;
    } catch (const ETraceArgument& error) {
        std::cerr << "ventrik-trace: " << error.what() << " (" << error.Usage << ")\n";
    } catch (const ELabError& error) {
        std::cerr << PrintableText(fileName) << ':' << error.what() << '\n';
    } catch (const EInOutError& error) {
        std::cerr << "ventrik-trace: " << PrintableText(fileName) << ": " << ToolMessage(error) << '\n';
    } catch (const EOutputError& error) {
        std::cerr << "ventrik-trace: standard output: " << error.what() << '\n';
    }
    return ErrorStatus;
}
