#pragma once
// Texts for the JSON and HTML that course platforms read.

#include <string>
#include <string_view>

// A JSON string holding text, which is valid UTF-8: quotation marks and backslashes escaped,
// control characters as \uXXXX.
std::string JsonString(std::string_view text);

// A JSON number of value, as short as reads back to the same double.
std::string JsonNumber(double value);

// Text for an HTML element's content or attribute: &, <, >, " and ' as character references.
std::string HtmlText(std::string_view text);
