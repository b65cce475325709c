#pragma once
// JSON for the page: a text as a JSON string literal, escaped to ASCII.

#include <string>
#include <string_view>

// Appends the JSON string literal of a UTF-16 text: ASCII as it stands, everything else and the
// characters JSON reserves as \u escapes.
void AppendJsonString(std::string& json, std::u16string_view text);
