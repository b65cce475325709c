#pragma once
// The report file: one record of 31 counted texts of capacity 50, 1581 bytes. Entry 0 is the
// header line, entries 1 to 16 the lines of rows 0 to 15 of the program panel, entries 17 to 30
// stay empty. Failures raise EInOutError.

#include <array>
#include <string>

#include "ShortString.h"

using TReportLine = TShortString<50>;
inline constexpr std::size_t ReportLineCount = 31;
using TReportRecord = std::array<TReportLine, ReportLineCount>;
static_assert(sizeof(TReportLine) == 51 && sizeof(TReportRecord) == 1581);

// The texts of the program panel's fields: 16 rows of 8 fields in word byte order.
using TReportRows = std::array<std::array<std::u16string, 8>, 16>;

// The report in memory, laid out like the file; zero at start and never cleared, so a line
// shorter than the one its entry held before keeps that line's later bytes as padding.
extern TReportRecord ReportBuffer;

// Builds the header and the 16 row lines of rows in ReportBuffer.
void BuildReport(const TReportRows& rows);

// Builds the report of rows and writes ReportBuffer to the file `name`, replacing it whole.
void WriteReportFile(const std::string& name, const TReportRows& rows);
