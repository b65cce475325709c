#pragma once
// The runner's standard output, written with write(2) so that a failed write keeps its error
// number: a full disk or a closed pipe ends the run instead of losing lines unnoticed. What is
// written is held until Flush, or until the buffer fills; an output that would block (a
// non-blocking pipe that is full) is waited for.

#include <array>
#include <ostream>
#include <stdexcept>
#include <streambuf>

// A failed write on standard output, with the message of the I/O error table.
class EOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TStandardOutput : private std::streambuf {
public:
    TStandardOutput();
    TStandardOutput(const TStandardOutput&) = delete;
    TStandardOutput& operator=(const TStandardOutput&) = delete;

    std::ostream& Stream() { return Out; }

    // Raises EOutputError with the error of the first failed write, if a write has failed.
    void Check() const;

    // Writes what is buffered, then checks.
    void Flush();

private:
    static constexpr std::size_t BufferSize = 1 << 16;

    std::array<char, BufferSize> Buffer;
    std::ostream Out;
    int WriteError = 0;

    bool Drain();
    void WaitWritable();
    int_type overflow(int_type c) override;
    int sync() override;
};
