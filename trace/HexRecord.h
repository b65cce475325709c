#pragma once
// A whole machine record as text: 155 bytes, two hex digits each, in record order.

#include <string>
#include <string_view>

#include "Unit11.h"

inline constexpr std::size_t HexRecordLength = 2 * sizeof(TMachineState);

// The record of 310 hex digits (either case); raises ETraceArgument.
TMachineState ParseHexRecord(std::string_view hex);

// The 310 lowercase hex digits of state.
std::string HexRecord(const TMachineState& state);
