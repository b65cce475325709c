#pragma once
// The program's Windows-1251 texts as UTF-8, for a terminal or a CSV file.

#include <string>
#include <string_view>

// Decodes bytes with the engine's codec, then encodes the text as UTF-8.
std::string Utf8FromCp1251(std::string_view bytes);
