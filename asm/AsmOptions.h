#pragma once
// The command line of the assembler:
//   ventrik-asm SOURCE [-o FILE.rom]   assembles a listing ("-" reads standard input)
//   ventrik-asm --listing FILE.rom     prints the listing of a program
//   ventrik-asm --help | --version

#include <span>
#include <stdexcept>
#include <string>

// A command line the assembler cannot act on; the message says why.
class EAsmArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TAsmAction { Assemble, Listing, Help, Version };

struct TAsmOptions {
    TAsmAction Action = TAsmAction::Assemble;
    std::string Input;   // the listing to assemble, or the program to list
    std::string Output;  // the program assembling writes
};

// The options of the arguments after the program name; raises EAsmArgument.
TAsmOptions ParseAsmOptions(std::span<const char* const> args);

inline constexpr const char* AsmUsage = "usage: ventrik-asm SOURCE [-o FILE.rom] | --listing FILE.rom";
