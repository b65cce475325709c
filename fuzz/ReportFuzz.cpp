// The report of arbitrary field texts, Unicode included. Input: UTF-16 units (two bytes each),
// fields separated by U+0000, filling rows 0 to 15 with 8 fields each. Every entry must keep
// within its 50 characters, the header and the empty entries must not change, and each row
// line must begin with its row number.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ReportFile.h"

namespace {

TReportRows ParseRows(const std::uint8_t* data, std::size_t size)
{
    TReportRows rows;
    std::size_t field = 0;
    for (std::size_t i = 0; i + 1 < size && field < 16 * 8; i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
        if (unit == 0)
            ++field;
        else
            rows[field / 8][field % 8].push_back(unit);
    }
    return rows;
}

// The header entry, as the report of empty fields has it.
TReportLine HeaderLine()
{
    const TReportRows empty;
    BuildReport(empty);
    return ReportBuffer[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_assert(sizeof ReportBuffer == 1581);
    static const TReportLine header = HeaderLine();
    BuildReport(ParseRows(data, size));
    if (std::memcmp(&header, &ReportBuffer[0], sizeof header) != 0 || header.Length != 31)
        std::abort();
    for (int row = 0; row < 16; ++row) {
        const TReportLine& line = ReportBuffer[row + 1];
        if (line.Length < 3 || line.Length > 50 || line.Chars[0] != '0' + row / 10 || line.Chars[1] != '0' + row % 10
            || line.Chars[2] != ' ')
            std::abort();
    }
    for (std::size_t entry = 17; entry < ReportLineCount; ++entry)
        if (ReportBuffer[entry].Length != 0)
            std::abort();
    return 0;
}
