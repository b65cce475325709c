#pragma once
// One line per executed step, as text or as CSV: the step number, the address of the executed
// word and its decode line, then the registers, flags, stack and the registers RON that the
// step changed, and the step told in words when it is asked for (at the end of the text line;
// the CSV column "explanation"). Values are binary field texts, flags single digits.

#include <cstdint>
#include <ostream>
#include <string_view>

#include "Unit11.h"

// before: the record before the step; after: the record after it; explanation: the step in
// words (UTF-8), empty when none is asked for.
void WriteTextStep(std::ostream& out, std::uint64_t step, int stepWidth, const TMachineState& before,
                   const TMachineState& after, std::string_view explanation);

void WriteCsvHeader(std::ostream& out, bool explained);
void WriteCsvStep(std::ostream& out, std::uint64_t step, const TMachineState& before, const TMachineState& after,
                  std::string_view explanation);
