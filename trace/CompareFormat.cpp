#include "CompareFormat.h"

#include <algorithm>
#include <string>

#include "HostText.h"
#include "MachineRegisters.h"
#include "StepDescription.h"
#include "StepSentence.h"
#include "TextCodec.h"

namespace {

constexpr std::string_view FieldHeading = "field";

// The characters of a UTF-8 text, as a terminal lines them up: every byte but a continuation.
std::size_t Columns(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// text, then blanks up to width columns and the two that part columns.
std::string Cell(std::string_view text, std::size_t width)
{
    return std::string(text) + std::string(width - std::min(width, Columns(text)) + 2, ' ');
}

std::string Sentence(const TMachineState& before, TLanguage language)
{
    return Utf8(StepSentence(DescribeStep(before), language));
}

void WriteDifference(std::ostream& out, const std::string& reference, const std::string& candidate,
                     const TRunDifference& difference, TLanguage language)
{
    const TFieldDifferences differences = DifferingFields(difference.ReferenceAfter, difference.CandidateAfter);
    std::size_t fieldWidth = FieldHeading.size();
    for (const TFieldDifference& field : Fields(differences))
        fieldWidth = std::max(fieldWidth, field.Register->Name.size());
    const std::size_t referenceWidth = Columns(reference);
    out << "  " << Cell(FieldHeading, fieldWidth) << Cell(reference, referenceWidth) << candidate << '\n';
    for (const TFieldDifference& field : Fields(differences))
        out << "  " << Cell(field.Register->Name, fieldWidth)
            << Cell(RegisterText(*field.Register, field.Reference), referenceWidth)
            << RegisterText(*field.Register, field.Candidate) << '\n';
    const std::size_t nameWidth = std::max(referenceWidth, Columns(candidate));
    out << "  " << Cell(reference, nameWidth) << Sentence(difference.ReferenceBefore, language) << '\n';
    out << "  " << Cell(candidate, nameWidth) << Sentence(difference.CandidateBefore, language) << '\n';
}

}  // namespace

void WriteComparison(std::ostream& out, std::string_view referenceName, std::string_view candidateName,
                     const TRunComparison& comparison, TLanguage language)
{
    const std::string reference = PrintableText(referenceName);
    const std::string candidate = PrintableText(candidateName);
    if (!comparison.Difference) {
        out << candidate << ": same as " << reference << "  " << comparison.Steps << " steps  "
            << (comparison.Halted ? "halted" : "not halted") << '\n';
        return;
    }
    out << candidate << ": parts from " << reference << " at step " << comparison.Difference->Step << '\n';
    WriteDifference(out, reference, candidate, *comparison.Difference, language);
}
