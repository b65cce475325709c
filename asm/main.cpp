// ventrik-asm: assembles a listing into a microprogram file, or prints the listing of one.
// Every failure ends the run with one line on stderr and exit status 2, before anything is
// written: a listing is read whole and checked before its program is saved. An error in a
// listing is told as FILE:LINE:COLUMN: message, the form editors and build tools jump to.

#include <csignal>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "AsmHelp.h"
#include "AsmOptions.h"
#include "Errors.h"
#include "InOutError.h"
#include "Listing.h"
#include "ListingParser.h"
#include "RomFile.h"
#include "SourceFile.h"
#include "TextCodec.h"

namespace {

constexpr int ErrorStatus = 2;

// The file a step of the run reads or writes, for the message of its failure: a named file,
// standard input, or (no name) standard output.
struct TCurrentFile {
    std::string Name;
    bool StandardInput = false;

    std::string Shown() const
    {
        if (StandardInput)
            return "standard input";
        return Name.empty() ? "standard output" : PrintableText(Name);
    }
};

// Warns where a program file is not 128 bytes long: its listing is of its first 128 bytes, as
// the window opens it, and a file of another kind (a text) lists as nonsense.
void WarnOfLength(const std::string& name)
{
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && st.st_size != static_cast<off_t>(RomSize))
        std::cerr << "ventrik-asm: " << PrintableText(name) << ": warning: the file holds " << st.st_size
                  << " bytes, not " << RomSize << "; this is the listing of its first " << RomSize
                  << ", as the window opens it\n";
}

// file follows the file each step reads or writes.
void Assemble(const TAsmOptions& options, TCurrentFile& file)
{
    const bool standardInput = options.Input == StandardInputName;
    std::error_code ignored;
    if (!standardInput && std::filesystem::equivalent(options.Input, options.Output, ignored))
        throw EAsmArgument("the program " + PrintableText(options.Output) + " is the source itself");
    file = {options.Input, standardInput};
    const TMachineState state = AssembleListing(ReadSource(options.Input));
    file = {options.Output};
    WriteRomFile(state, options.Output);
}

void Run(const TAsmOptions& options, TCurrentFile& file)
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
        file = {options.Input};
        TMachineState state{};
        LoadProgramFile(state, options.Input);
        WarnOfLength(options.Input);
        text << WriteListing(state);
        break;
    }
    case TAsmAction::Assemble:
        Assemble(options, file);
        return;
    }
    file = {};
    WriteStandardOutput(text.str());
}

}  // namespace

int main(int argc, char** argv)
{
    // A reader that closed the pipe ends the run as a failed write does, not by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    TCurrentFile file;  // the file a failing step names
    try {
        Run(ParseAsmOptions({argv + 1, static_cast<std::size_t>(argc - 1)}), file);
        return 0;
    } catch (const EAsmArgument& error) {
        std::cerr << "ventrik-asm: " << error.what() << " (" << AsmUsage << ")\n";
    } catch (const EListingError& error) {
        std::cerr << file.Shown() << ':' << error.Line << ':' << error.Column << ": " << error.what() << '\n';
    } catch (const EInOutError& error) {
        std::cerr << "ventrik-asm: " << file.Shown() << ": " << ToolMessage(error) << '\n';
    } catch (const ESourceTooLong& error) {
        std::cerr << "ventrik-asm: " << file.Shown() << ": " << error.what() << '\n';
    }
    return ErrorStatus;
}
