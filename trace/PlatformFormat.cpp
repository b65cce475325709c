#include "PlatformFormat.h"

#include <string>

#include "JsonText.h"
#include "LabFormat.h"
#include "TextCodec.h"

namespace {

constexpr const char* HiddenDetails = "a hidden case: its registers are not shown";

// What the grading says of the whole submission: the lab's score, or why there is none.
std::string Summary(const TLab& lab, const TLabGrade& grade)
{
    return grade.Error.empty() ? ScoreText(lab, grade) : PrintableText(grade.RomName) + ": " + grade.Error;
}

// The lines that tell a visible case's result: each expected register, then the run.
std::string Details(const TCaseResult& result)
{
    std::string details;
    for (const TRegisterCheck& check : result.Checks)
        details += CheckText(check) + '\n';
    return details + RunText(result.Run);
}

std::string Verdict(bool passed) { return passed ? "pass" : "FAIL"; }

}  // namespace

void WriteGradescope(std::ostream& out, const TLab& lab, const TLabGrade& grade)
{
    out << "{\n  \"score\": " << grade.Score() << ",\n  \"output\": " << JsonString(Summary(lab, grade))
        << ",\n  \"tests\": [";
    for (std::size_t i = 0; i < lab.Cases.size(); ++i) {
        const TLabCase& labCase = lab.Cases[i];
        const bool passed = grade.Error.empty() && grade.Results[i].Passed();
        const std::string output
            = labCase.Hidden ? HiddenDetails : (grade.Error.empty() ? Details(grade.Results[i]) : grade.Error);
        out << (i ? "," : "") << "\n    {\n      \"name\": " << JsonString(labCase.Name)
            << ",\n      \"score\": " << (passed ? labCase.Points : 0) << ",\n      \"max_score\": " << labCase.Points
            << ",\n      \"status\": \"" << (passed ? "passed" : "failed") << "\",\n      \"visibility\": \""
            << (labCase.Hidden ? "hidden" : "visible") << "\",\n      \"output\": " << JsonString(output) << "\n    }";
    }
    out << "\n  ]\n}\n";
}

void WriteVpl(std::ostream& out, const TLab& lab, const TLabGrade& grade)
{
    constexpr const char* Comment = "Comment :=>>";
    out << Comment << Summary(lab, grade) << '\n';
    if (grade.Error.empty()) {
        for (std::size_t i = 0; i < lab.Cases.size(); ++i) {
            const TCaseResult& result = grade.Results[i];
            // "-" makes the line a title; ">" lines are shown as they are, under it.
            out << Comment << '-' << CaseTitle(lab.Cases[i]) << ": " << Verdict(result.Passed()) << ", "
                << PointsText(result.Score(), result.Points) << '\n';
            if (result.Hidden)
                continue;
            std::string details = Details(result);
            for (std::size_t start = 0; start < details.size();) {
                const std::size_t end = std::min(details.find('\n', start), details.size());
                out << Comment << '>' << details.substr(start, end - start) << '\n';
                start = end + 1;
            }
        }
    }
    out << "Grade :=>>" << grade.Score() << '\n';
}

void WriteCodeRunner(std::ostream& out, const TLab& lab, const TLabGrade& grade)
{
    const double fraction = static_cast<double>(grade.Score()) / lab.MaxScore();
    out << "{\n  \"fraction\": " << JsonNumber(fraction)
        << ",\n  \"prologuehtml\": " << JsonString("<p>" + HtmlText(Summary(lab, grade)) + "</p>");
    if (grade.Error.empty()) {
        out << ",\n  \"testresults\": [\n    [\"iscorrect\", \"ishidden\", \"Case\", \"Expected\", \"Got\", \"Run\", "
               "\"Points\"]";
        for (const TCaseResult& result : grade.Results) {
            std::string expected, got, run;
            if (!result.Hidden) {
                for (const TRegisterCheck& check : result.Checks) {
                    const std::string name = std::string(check.Register->Name) + '=';
                    expected += (expected.empty() ? "" : "\n") + name + RegisterText(*check.Register, check.Expected);
                    got += (got.empty() ? "" : "\n") + name + RegisterText(*check.Register, check.Held);
                }
                run = RunText(result.Run);
            }
            out << ",\n    [" << (result.Passed() ? "true" : "false") << ", " << (result.Hidden ? "true" : "false")
                << ", " << JsonString(result.Name) << ", " << JsonString(expected) << ", " << JsonString(got) << ", "
                << JsonString(run) << ", " << JsonString(PointsText(result.Score(), result.Points)) << ']';
        }
        out << "\n  ]";
    }
    out << "\n}\n";
}
