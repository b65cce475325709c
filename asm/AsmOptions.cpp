/*
 * Turns the arguments after the program name into one action and its files, raising EAsmArgument
 * on the first problem. The arguments are scanned left to right, and --help or --version return at
 * once. Bare names and --listing both go through takeInput, so at most one file is accepted. -o is
 * taken once. Rules that depend on which options were given together are checked after the scan,
 * so their order on the command line does not matter; the default program name is also derived
 * then.
 */
#include "AsmOptions.h"

#include <string_view>

#include "SourceFile.h"
#include "TextCodec.h"

namespace {

constexpr std::string_view RomExtension = ".rom";

std::string Quoted(std::string_view argument) { return "\"" + PrintableText(argument) + "\""; }

// SOURCE with its extension, if its name has one, replaced by ".rom".
std::string DefaultRomName(const std::string& source)
{
    const std::size_t nameStart = source.rfind('/') + 1;  // 0 when there is no folder part
    const std::size_t dot = source.rfind('.');
    // The dot must come after the start of the name. For "dir.v1/prog", the dot is at 3 and the
    // name starts at 7, so the result is "dir.v1/prog.rom". A leading dot, as in ".prog", is kept,
    // giving ".prog.rom".
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    const std::string rom = source.substr(0, hasExtension ? dot : source.size()) + std::string(RomExtension);
    // A source already named "x.rom" would map to itself, and writing the program would destroy
    // the listing.
    if (rom == source)
        throw EAsmArgument("the program would replace its source " + Quoted(source) + "; name it with -o");
    return rom;
}

}  // namespace

TAsmOptions ParseAsmOptions(std::span<const char* const> args)
{
    TAsmOptions options;
    bool listing = false;
    bool outputGiven = false;
    bool inputGiven = false;
    // Shared by the bare SOURCE and --listing, so "a b" and "--listing p a" both fail as a second
    // file.
    const auto takeInput = [&](const std::string& name) {
        if (inputGiven)
            throw EAsmArgument("a second file " + Quoted(name));
        options.Input = name;
        inputGiven = true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Consumes the next argument by advancing i, so the loop does not read it again. A name
        // starting with '-' is accepted here, as in "-o -x".
        const auto value = [&]() -> std::string {
            if (i + 1 == args.size())
                throw EAsmArgument(std::string(arg) + " needs a file name");
            const std::string name = args[++i];
            if (name.empty())
                throw EAsmArgument(std::string(arg) + " needs a file name, not an empty one");
            return name;
        };
        // Returns at once: arguments after --help are never checked, though earlier ones may
        // already have raised.
        if (arg == "--help") {
            options.Action = TAsmAction::Help;
            return options;
        }
        if (arg == "--version") {
            options.Action = TAsmAction::Version;
            return options;
        }
        if (arg == "--listing") {
            listing = true;
            takeInput(value());
            if (options.Input == StandardInputName)
                throw EAsmArgument("--listing reads a program file, not standard input; a file named - is ./-");
        } else if (arg == "-o") {
            if (outputGiven)
                throw EAsmArgument("-o given twice");
            outputGiven = true;
            options.Output = value();
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw EAsmArgument("unknown option " + Quoted(arg));
        } else if (arg.empty()) {
            throw EAsmArgument("an empty file name given as the source");
        } else {
            takeInput(std::string(arg));
        }
    }
    if (!inputGiven)
        throw EAsmArgument("no file given");
    // Checked after the scan, so "-o f --listing p" is refused like "--listing p -o f".
    if (listing) {
        if (outputGiven)
            throw EAsmArgument("--listing prints to standard output and takes no -o");
        options.Action = TAsmAction::Listing;
        return options;
    }
    if (!outputGiven) {
        if (options.Input == StandardInputName)
            throw EAsmArgument("a source read from standard input needs -o FILE.rom");
        options.Output = DefaultRomName(options.Input);
    }
    return options;
}
