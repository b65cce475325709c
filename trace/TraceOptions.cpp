#include "TraceOptions.h"

#include <charconv>
#include <string_view>

#include "HexRecord.h"

namespace {

std::uint64_t ParseSteps(std::string_view text)
{
    std::uint64_t steps = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), steps);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ETraceArgument("--steps needs a whole number from 0 to 18446744073709551615, not '"
                             + std::string(text) + "'");
    return steps;
}

}  // namespace

TTraceOptions ParseTraceOptions(std::span<const char* const> args)
{
    TTraceOptions options;
    bool seenSteps = false;
    bool seenFormat = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const auto value = [&]() -> std::string_view {
            if (i + 1 == args.size())
                throw ETraceArgument(std::string(arg) + " needs a value");
            return args[++i];
        };
        const auto once = [&](bool& seen) {
            if (seen)
                throw ETraceArgument(std::string(arg) + " given twice");
            seen = true;
        };
        if (arg == "--steps") {
            once(seenSteps);
            options.Steps = ParseSteps(value());
        } else if (arg == "--state") {
            if (options.State)
                throw ETraceArgument("--state given twice");
            options.State = ParseHexRecord(value());
        } else if (arg == "--csv" || arg == "--dump") {
            if (seenFormat)
                throw ETraceArgument("--csv and --dump exclude each other and are given once");
            seenFormat = true;
            options.Output = arg == "--csv" ? TTraceOutput::Csv : TTraceOutput::Dump;
        } else if (arg.starts_with("--")) {
            throw ETraceArgument("unknown option " + std::string(arg));
        } else {
            if (!options.RomName.empty())
                throw ETraceArgument("more than one file given");
            if (arg.empty())
                throw ETraceArgument("empty file name");
            options.RomName = arg;
        }
    }
    if (options.RomName.empty() && !options.State)
        throw ETraceArgument("no file and no --state given");
    return options;
}
