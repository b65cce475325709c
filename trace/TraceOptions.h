#pragma once
// The command line of the trace runner:
//   ventrik-trace [FILE.rom] [--state HEX] [--steps N] [--csv | --dump]
// A file, a state record or both must be given.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "Unit11.h"

// A command line the runner cannot act on; the message says why.
class ETraceArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TTraceOutput { Text, Csv, Dump };

struct TTraceOptions {
    std::string RomName;                  // empty: no file
    std::optional<TMachineState> State;   // the --state record
    std::uint64_t Steps = 16;
    TTraceOutput Output = TTraceOutput::Text;
};

// The options of the arguments after the program name; raises ETraceArgument.
TTraceOptions ParseTraceOptions(std::span<const char* const> args);

// The one-line usage text.
inline constexpr const char* TraceUsage = "usage: ventrik-trace [FILE.rom] [--state HEX] [--steps N] [--csv | --dump]";
