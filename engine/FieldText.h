#pragma once
// The binary field text of a machine byte: four characters "0"/"1", bit 3 first. Bits 4 to 7
// are not shown. The window's fields and the trace runner both print bytes this way.

#include <string>

#include "Unit11.h"

std::string FieldText(Byte value);
