#include "TraceOptions.h"

#include <charconv>
#include <string_view>

#include "HexRecord.h"
#include "TextCodec.h"

namespace {

constexpr std::size_t MaxBits = 4;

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
    if (bits.empty() || bits.size() > MaxBits || bits.find_first_not_of("01") != std::string_view::npos)
        throw ETraceArgument(where + " is not one to four binary digits");
    Byte value = 0;
    for (const char digit : bits)
        value = static_cast<Byte>(value << 1 | (digit - '0'));
    if (value >> reg.Width)
        throw ETraceArgument(where + " does not fit in " + std::to_string(reg.Width)
                             + (reg.Width == 1 ? " bit" : " bits"));
    return value;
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

// Options of one group may be given once between them; repeatable ones any number of times.
enum TOptionGroup { Repeatable, StepsGroup, StateGroup, FormatGroup, HaltGroup, GroupCount };

constexpr const char* TwiceMessages[GroupCount] = {
    nullptr,
    "--steps given twice",
    "--state given twice",
    "--csv and --dump exclude each other and are given once",
    "--until-halt given twice",
};

struct TOptionRule {
    std::string_view Name;
    bool TakesValue;
    TOptionGroup Group;
    void (*Apply)(TTraceOptions& options, std::string_view value);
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
};

const TOptionRule* FindOption(std::string_view arg)
{
    for (const auto& rule : OptionRules)
        if (rule.Name == arg)
            return &rule;
    return nullptr;
}

void CheckCombination(const TTraceOptions& options)
{
    if (options.RomNames.empty() && !options.State)
        throw ETraceArgument("no file and no --state given");
    if (options.RomNames.empty() && !options.Expects.empty())
        throw ETraceArgument("--expect needs a file");
    if (options.Grades() && options.Output == TTraceOutput::Dump)
        throw ETraceArgument("--dump takes one file and no --expect");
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
                throw ETraceArgument(TwiceMessages[rule->Group]);
            seen[rule->Group] = true;
        }
        if (rule->TakesValue && i + 1 == args.size())
            throw ETraceArgument(std::string(arg) + " needs a value");
        rule->Apply(options, rule->TakesValue ? args[++i] : std::string_view());
        // --help and --version answer whatever follows them.
        if (options.Action != TTraceAction::Run)
            return options;
    }
    CheckCombination(options);
    return options;
}
