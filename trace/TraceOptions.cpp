#include "TraceOptions.h"

#include <charconv>
#include <string_view>

#include "FieldText.h"
#include "HexRecord.h"
#include "TextCodec.h"

namespace {

std::string Quoted(std::string_view text) { return "'" + PrintableText(text) + "'"; }

std::uint64_t ParseSteps(std::string_view text)
{
    std::uint64_t steps = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), steps);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ETraceArgument("--steps needs a whole number from 0 to 18446744073709551615, not " + Quoted(text));
    return steps;
}

// One to four binary digits, most significant first, whose value fits the register.
Byte ParseBits(const std::string& option, const TMachineRegister& reg, std::string_view bits)
{
    const std::string where = option + " " + std::string(reg.Name) + ": " + Quoted(bits);
    const std::optional<Byte> value = BinaryDigitsValue(bits);
    if (!value)
        throw ETraceArgument(where + " is not one to four binary digits");
    if (!FitsRegister(reg, *value))
        throw ETraceArgument(where + " does not fit in " + std::to_string(reg.Width)
                             + (reg.Width == 1 ? " bit" : " bits"));
    return *value;
}

// NAME=BITS of --set or --expect, added to list; each name at most once.
void AddRegisterValue(std::vector<TRegisterValue>& list, const std::string& option, std::string_view text)
{
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        throw ETraceArgument(option + " needs NAME=BITS, not " + Quoted(text));
    const std::string_view name = text.substr(0, equals);
    const TMachineRegister* reg = FindRegister(name);
    if (!reg)
        throw ETraceArgument(option + ": no register named " + Quoted(name));
    const Byte value = ParseBits(option, *reg, text.substr(equals + 1));
    for (const auto& given : list)
        if (given.Register == reg)
            throw ETraceArgument(option + " " + std::string(reg->Name) + " given twice");
    list.push_back({reg, value});
}

// The outputs --format names.
constexpr struct {
    std::string_view Name;
    TTraceOutput Output;
} Formats[] = {
    {"text", TTraceOutput::Text},
    {"csv", TTraceOutput::Csv},
    {"gradescope", TTraceOutput::Gradescope},
    {"vpl", TTraceOutput::Vpl},
    {"coderunner", TTraceOutput::CodeRunner},
};

TTraceOutput ParseFormat(std::string_view name)
{
    for (const auto& format : Formats)
        if (format.Name == name)
            return format.Output;
    throw ETraceArgument("--format needs text, csv, gradescope, vpl or coderunner, not " + Quoted(name), LabUsage);
}

std::string FormatName(TTraceOutput output)
{
    for (const auto& format : Formats)
        if (format.Output == output)
            return std::string(format.Name);
    return {};
}

bool ForPlatform(TTraceOutput output) { return output > TTraceOutput::Dump; }

TLanguage ParseLanguage(std::string_view code)
{
    if (const std::optional<TLanguage> language = LanguageOfCode(code))
        return *language;
    throw ETraceArgument("--lang needs ru or en, not " + Quoted(code));
}

void SetLabName(TTraceOptions& options, std::string_view name)
{
    if (name.empty())
        throw ETraceArgument("empty lab file name", LabUsage);
    options.LabName = name;
}

void SetCompareName(TTraceOptions& options, std::string_view name)
{
    if (name.empty())
        throw ETraceArgument("empty file name", CompareUsage);
    options.CompareName = name;
}

void AddCaseName(TTraceOptions& options, std::string_view name)
{
    for (const auto& given : options.CaseNames)
        if (given == name)
            throw ETraceArgument("--case " + Quoted(name) + " given twice", LabUsage);
    options.CaseNames.emplace_back(name);
}

// Options of one group may be given once between them; repeatable ones any number of times.
enum TOptionGroup {
    Repeatable,
    StepsGroup,
    StateGroup,
    FormatGroup,
    HaltGroup,
    LabGroup,
    FormatNameGroup,
    ExplainGroup,
    LangGroup,
    CompareGroup,
    GroupCount
};

constexpr const char* TwiceMessages[GroupCount] = {
    nullptr,
    "--steps given twice",
    "--state given twice",
    "--csv and --dump exclude each other and are given once",
    "--until-halt given twice",
    "--lab given twice",
    "--format given twice",
    "--explain given twice",
    "--lang given twice",
    "--compare given twice",
};

struct TOptionRule {
    std::string_view Name;
    bool TakesValue;
    TOptionGroup Group;
    void (*Apply)(TTraceOptions& options, std::string_view value);
    const char* Usage = TraceUsage;  // the usage line its errors are told with
};

constexpr TOptionRule OptionRules[] = {
    {"--steps", true, StepsGroup, [](TTraceOptions& o, std::string_view v) { o.Steps = ParseSteps(v); }},
    {"--state", true, StateGroup, [](TTraceOptions& o, std::string_view v) { o.State = ParseHexRecord(v); }},
    {"--csv", false, FormatGroup, [](TTraceOptions& o, std::string_view) { o.Output = TTraceOutput::Csv; }},
    {"--dump", false, FormatGroup, [](TTraceOptions& o, std::string_view) { o.Output = TTraceOutput::Dump; }},
    {"--set", true, Repeatable, [](TTraceOptions& o, std::string_view v) { AddRegisterValue(o.Sets, "--set", v); }},
    {"--expect", true, Repeatable,
     [](TTraceOptions& o, std::string_view v) { AddRegisterValue(o.Expects, "--expect", v); }},
    {"--until-halt", false, HaltGroup, [](TTraceOptions& o, std::string_view) { o.UntilHalt = true; }},
    {"--help", false, Repeatable, [](TTraceOptions& o, std::string_view) { o.Action = TTraceAction::Help; }},
    {"--version", false, Repeatable, [](TTraceOptions& o, std::string_view) { o.Action = TTraceAction::Version; }},
    {"--lab", true, LabGroup, SetLabName, LabUsage},
    {"--case", true, Repeatable, AddCaseName, LabUsage},
    {"--format", true, FormatNameGroup, [](TTraceOptions& o, std::string_view v) { o.Output = ParseFormat(v); },
     LabUsage},
    {"--explain", false, ExplainGroup, [](TTraceOptions& o, std::string_view) { o.Explain = true; }},
    {"--lang", true, LangGroup, [](TTraceOptions& o, std::string_view v) { o.Language = ParseLanguage(v); }},
    {"--compare", true, CompareGroup, SetCompareName, CompareUsage},
};

const TOptionRule* FindOption(std::string_view arg)
{
    for (const auto& rule : OptionRules)
        if (rule.Name == arg)
            return &rule;
    return nullptr;
}

// The rules of grading with a lab file.
void CheckLabCombination(const TTraceOptions& options)
{
    if (options.LabName.empty()) {
        if (!options.CaseNames.empty())
            throw ETraceArgument("--case needs --lab", LabUsage);
        if (ForPlatform(options.Output))
            throw ETraceArgument("--format " + FormatName(options.Output) + " needs --lab", LabUsage);
        return;
    }
    if (options.State || !options.Sets.empty() || options.Steps || options.UntilHalt || !options.Expects.empty())
        throw ETraceArgument(
            "--lab takes no --state, --set, --steps, --until-halt or --expect: each case of the lab "
            "says how it starts, runs and ends",
            LabUsage);
    if (options.Output == TTraceOutput::Dump)
        throw ETraceArgument("--lab takes no --dump", LabUsage);
    if (options.RomNames.empty())
        throw ETraceArgument("--lab needs a file", LabUsage);
    if (ForPlatform(options.Output) && options.RomNames.size() != 1)
        throw ETraceArgument("--format " + FormatName(options.Output) + " takes one file, the submission", LabUsage);
}

// The rules of comparing with a reference program: one file beside it, started and run as a
// trace is; what it prints is its own, so no output, expectation or lab option.
void CheckCompareCombination(const TTraceOptions& options, const bool seen[GroupCount])
{
    if (!options.Compares())
        return;
    if (!options.Expects.empty() || seen[FormatGroup] || seen[FormatNameGroup] || options.Explain
        || !options.LabName.empty() || !options.CaseNames.empty())
        throw ETraceArgument(
            "--compare takes no --expect, --csv, --dump, --format, --explain, --lab or --case: it prints the "
            "step where the runs part, told in words",
            CompareUsage);
    if (options.RomNames.size() != 1)
        throw ETraceArgument("--compare needs one file besides the reference", CompareUsage);
}

void CheckCombination(const TTraceOptions& options, const bool seen[GroupCount])
{
    CheckCompareCombination(options, seen);
    if (seen[FormatNameGroup] && seen[FormatGroup])
        throw ETraceArgument("--format excludes --csv and --dump", LabUsage);
    CheckLabCombination(options);
    if (options.RomNames.empty() && !options.State)
        throw ETraceArgument("no file and no --state given");
    if (options.RomNames.empty() && !options.Expects.empty())
        throw ETraceArgument("--expect needs a file");
    if (options.Grades() && options.Output == TTraceOutput::Dump)
        throw ETraceArgument("--dump takes one file and no --expect");
    if (options.Explain && (options.Grades() || options.Output == TTraceOutput::Dump))
        throw ETraceArgument(
            "--explain tells the steps of one trace, as text or CSV: not with --expect, several "
            "files, --lab or --dump");
    if (options.Language && !options.Explain && !options.Compares())
        throw ETraceArgument("--lang needs --explain or --compare");
}

}  // namespace

TTraceOptions ParseTraceOptions(std::span<const char* const> args)
{
    TTraceOptions options;
    bool seen[GroupCount] = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const TOptionRule* rule = FindOption(arg);
        if (!rule) {
            if (arg.starts_with("--"))
                throw ETraceArgument("unknown option " + PrintableText(arg));
            if (arg.empty())
                throw ETraceArgument("empty file name");
            options.RomNames.emplace_back(arg);
            continue;
        }
        if (rule->Group != Repeatable) {
            if (seen[rule->Group])
                throw ETraceArgument(TwiceMessages[rule->Group], rule->Usage);
            seen[rule->Group] = true;
        }
        if (rule->TakesValue && i + 1 == args.size())
            throw ETraceArgument(std::string(arg) + " needs a value", rule->Usage);
        rule->Apply(options, rule->TakesValue ? args[++i] : std::string_view());
        // --help and --version answer whatever follows them.
        if (options.Action != TTraceAction::Run)
            return options;
    }
    CheckCombination(options, seen);
    return options;
}
