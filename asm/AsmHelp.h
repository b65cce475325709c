#pragma once
// The assembler's --help and --version texts.

#include <ostream>

void WriteAsmHelp(std::ostream& out);
void WriteAsmVersion(std::ostream& out);
