#include "ReportFile.h"

#include <span>

#include "FileAccess.h"
#include "TextCodec.h"

TReportRecord ReportBuffer{};

namespace {

constexpr std::size_t LineLimit = 50;
// "The report editor is not ready yet": the trainer's own header, kept, as is the record of counted
// lines under a .txt name and the earlier, longer line's characters left after a shorter one.
constexpr TReportLine ReportHeader(u"Редактор отчета еще не готов \r\n");
static_assert(ReportHeader.Length == 31);

// Row number, blank, the field texts run together, each append cut to the line's limit; then
// CR and LF, each only while the line is still shorter than the limit.
void BuildRowLine(TReportLine& line, int row, const std::array<std::u16string, 8>& fields)
{
    const char number[] = {static_cast<char>('0' + row / 10), static_cast<char>('0' + row % 10), ' '};
    line.Length = 0;
    line.AppendCut(std::string_view(number, sizeof number), LineLimit);
    for (const auto& field : fields)
        line.AppendCut(EncodeCp1251(field), LineLimit);
    line.AppendCut("\r", LineLimit);
    line.AppendCut("\n", LineLimit);
}

}  // namespace

void BuildReport(const TReportRows& rows)
{
    ReportBuffer[0] = ReportHeader;
    for (std::size_t row = 0; row < rows.size(); ++row)
        BuildRowLine(ReportBuffer[row + 1], static_cast<int>(row), rows[row]);
}

void WriteReportFile(const std::string& name, const TReportRows& rows)
{
    BuildReport(rows);
    ReplaceFile(name, std::as_bytes(std::span(ReportBuffer)));
}
