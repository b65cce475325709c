#pragma once
// One line per executed step, as text or as CSV: the step number, the address of the executed
// word and its decode line, then the registers, flags, stack and the registers RON that the
// step changed. Values are binary field texts, flags single digits.

#include <cstdint>
#include <ostream>

#include "Unit11.h"

// before: the record before the step; after: the record after it.
void WriteTextStep(std::ostream& out, std::uint64_t step, int stepWidth, const TMachineState& before,
                   const TMachineState& after);

void WriteCsvHeader(std::ostream& out);
void WriteCsvStep(std::ostream& out, std::uint64_t step, const TMachineState& before, const TMachineState& after);
