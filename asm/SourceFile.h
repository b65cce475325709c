#pragma once
// The assembler's text input and output, over POSIX calls so that a failure keeps its host
// error number and reaches the user with the message of the I/O error table.

#include <string>
#include <string_view>

// The name that stands for standard input.
inline constexpr std::string_view StandardInputName = "-";

// The whole text of the file `name`, or of standard input for "-". Raises EInOutError.
std::string ReadSource(const std::string& name);

// Writes text whole to standard output. Raises EInOutError.
void WriteStandardOutput(std::string_view text);
