// ventrik-asm: assembles a listing into a microprogram file, or prints the listing of one.
// Every failure ends the run with one line on stderr and exit status 2, before anything is
// written: a listing is read whole and checked before its program is saved.

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "AsmHelp.h"
#include "AsmOptions.h"
#include "Errors.h"
#include "Listing.h"
#include "ListingParser.h"
#include "RomFile.h"
#include "SourceFile.h"
#include "TextCodec.h"

namespace {

constexpr int ErrorStatus = 2;

// The name a message gives the input.
std::string InputName(const std::string& name)
{
    return name == StandardInputName ? "standard input" : PrintableText(name);
}

// fileName follows the file each step reads or writes, for the message of a failure.
void Assemble(const TAsmOptions& options, std::string& fileName)
{
    std::error_code ignored;
    if (options.Input != StandardInputName && std::filesystem::equivalent(options.Input, options.Output, ignored))
        throw EAsmArgument("the program " + PrintableText(options.Output) + " is the source itself");
    fileName = options.Input;
    const TMachineState state = AssembleListing(ReadSource(options.Input));
    fileName = options.Output;
    WriteRomFile(state, options.Output);
}

void Run(const TAsmOptions& options, std::string& fileName)
{
    std::ostringstream text;
    switch (options.Action) {
    case TAsmAction::Help:
        WriteAsmHelp(text);
        break;
    case TAsmAction::Version:
        WriteAsmVersion(text);
        break;
    case TAsmAction::Listing: {
        fileName = options.Input;
        TMachineState state{};
        LoadProgramFile(state, options.Input);
        text << WriteListing(state);
        break;
    }
    case TAsmAction::Assemble:
        Assemble(options, fileName);
        return;
    }
    fileName.clear();
    WriteStandardOutput(text.str());
}

}  // namespace

int main(int argc, char** argv)
{
    std::string fileName;  // the file a failing file step names
    try {
        const TAsmOptions options = ParseAsmOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
        Run(options, fileName);
        return 0;
    } catch (const EAsmArgument& error) {
        std::cerr << "ventrik-asm: " << error.what() << " (" << AsmUsage << ")\n";
    } catch (const EListingError& error) {
        std::cerr << InputName(fileName) << ": " << error.what() << '\n';
    } catch (const EInOutError& error) {
        std::cerr << "ventrik-asm: " << (fileName.empty() ? "standard output" : InputName(fileName)) << ": "
                  << error.what() << '\n';
    }
    return ErrorStatus;
}
