#pragma once
// A message as a front end shows it. The program's texts break their lines with LF CR; each
// such pair, and CR LF, LF or CR alone, is one line break, shown as one line feed.

#include <string>
#include <string_view>

std::u16string MessageLines(std::u16string_view text);
