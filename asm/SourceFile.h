#pragma once
// The assembler's text input and output, over POSIX calls so that a failure keeps its host
// error number and reaches the user with the message of the I/O error table.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The name that stands for standard input.
inline constexpr std::string_view StandardInputName = "-";

// The most bytes a source may hold: far more than any listing needs (sixteen word lines with
// their comments take a few kilobytes), and little memory whatever the input is.
inline constexpr std::size_t SourceLimit = 1 << 20;

// A source longer than SourceLimit; what() says so.
class ESourceTooLong : public std::length_error {
public:
    ESourceTooLong();
};

// The whole text of the file `name`, or of standard input for "-". A file is looked at before
// it is opened: a regular file or a pipe (FIFO) is read, anything else (a device, a folder, a
// socket) refused with code 5 unopened; a FIFO that no writer holds open reads as empty.
// Standard input may also be a terminal or a socket. Raises EInOutError, or ESourceTooLong
// once more than SourceLimit bytes have come.
std::string ReadSource(const std::string& name);

// Writes text whole to standard output; an output that would block (a full non-blocking pipe)
// is waited for. Raises EInOutError.
void WriteStandardOutput(std::string_view text);
