// The report record: header, 16 row lines cut to 50 characters, 14 empty entries, and padding
// that keeps an earlier, longer line's bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ReportFile.h"
#include "TestFolder.h"

namespace {

constexpr std::size_t EntrySize = 51;

// The eight field texts of the default word, as the panel shows them.
const std::array<std::u16string, 8> DefaultFields
    = {u"0000", u"0000", u"0000", u"0100", u"0111", u"0001", u"0010", u"0000"};

TReportRows DefaultRows()
{
    TReportRows rows;
    rows.fill(DefaultFields);
    return rows;
}

TBytes Entry(const TBytes& record, std::size_t e)
{
    return TBytes(record.begin() + static_cast<long>(e * EntrySize),
                  record.begin() + static_cast<long>((e + 1) * EntrySize));
}

TBytes EntryOfBuffer(std::size_t e)
{
    const auto* entry = reinterpret_cast<const unsigned char*>(&ReportBuffer[e]);
    return TBytes(entry, entry + EntrySize);
}

TBytes Text(const std::string& text) { return TBytes(text.begin(), text.end()); }

// Each test starts as a fresh run does: with the buffer zero.
class ReportFile : public testing::Test {
protected:
    void SetUp() override { ReportBuffer = TReportRecord{}; }
    TTestFolder Folder;
};

TEST_F(ReportFile, DefaultProgramReportByteForByte)
{
    const std::string name = Folder.MakeFile("report.txt", TBytes(2000, 0x55));

    WriteReportFile(name, DefaultRows());

    const TBytes file = ReadBytes(name);
    ASSERT_EQ(file.size(), 1581u);
    const TBytes header
        = {0x1F, 0xD0, 0xE5, 0xE4, 0xE0, 0xEA, 0xF2, 0xEE, 0xF0, 0x20, 0xEE, 0xF2, 0xF7, 0xE5, 0xF2, 0xE0,
           0x20, 0xE5, 0xF9, 0xE5, 0x20, 0xED, 0xE5, 0x20, 0xE3, 0xEE, 0xF2, 0xEE, 0xE2, 0x20, 0x0D, 0x0A};
    TBytes expected = header;
    expected.resize(EntrySize);
    for (int row = 0; row < 16; ++row) {
        const char digits[] = {static_cast<char>('0' + row / 10), static_cast<char>('0' + row % 10), 0};
        TBytes entry = Text(std::string("\x25") + digits + " 00000000000001000111000100100000\r\n");
        entry.resize(EntrySize);
        expected.insert(expected.end(), entry.begin(), entry.end());
    }
    expected.resize(1581);
    EXPECT_EQ(file, expected);
    EXPECT_EQ(file[51 * 10 + 1], '0');
    EXPECT_EQ(file[51 * 10 + 2], '9');
    EXPECT_TRUE(std::all_of(file.begin() + 867, file.end(), [](auto b) { return b == 0; }));
}

TEST_F(ReportFile, LineEndIsAddedOnlyWithinFiftyCharacters)
{
    struct TCase {
        std::size_t FirstFieldLength;  // the other seven fields hold "ABCD"
        std::string Tail;              // the last two characters of the line
    };
    const TCase cases[] = {{17, "\r\n"}, {18, "D\r"}, {19, "CD"}, {20, "BC"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FirstFieldLength);
        TReportRows rows = DefaultRows();
        rows[0]
            = {std::u16string(c.FirstFieldLength, u'x'), u"ABCD", u"ABCD", u"ABCD", u"ABCD", u"ABCD", u"ABCD", u"ABCD"};

        BuildReport(rows);

        const TBytes entry = EntryOfBuffer(1);
        EXPECT_EQ(entry[0], 50);
        EXPECT_EQ(TBytes(entry.begin() + 49, entry.end()), Text(c.Tail));
    }
}

TEST_F(ReportFile, ShorterLineKeepsTheEarlierLinesBytesAsPadding)
{
    TReportRows rows = DefaultRows();
    rows[3][0] = u"xxxxxxxxxxxx";
    BuildReport(rows);
    ASSERT_EQ(ReportBuffer[4].Length, 45);

    const std::string name = Folder.Path("report.txt");
    WriteReportFile(name, DefaultRows());

    const TBytes entry = Entry(ReadBytes(name), 4);
    EXPECT_EQ(entry[0], 37);
    EXPECT_EQ(TBytes(entry.begin() + 1, entry.begin() + 38), Text("03 00000000000001000111000100100000\r\n"));
    EXPECT_EQ(TBytes(entry.begin() + 38, entry.begin() + 46), Text("100000\r\n"));
}

TEST_F(ReportFile, SameTextsGiveIdenticalFiles)
{
    TReportRows rows = DefaultRows();
    rows[7][2] = u"10101010101010101010";
    WriteReportFile(Folder.Path("first.txt"), rows);
    WriteReportFile(Folder.Path("second.txt"), rows);

    EXPECT_EQ(ReadBytes(Folder.Path("first.txt")), ReadBytes(Folder.Path("second.txt")));
}

TEST_F(ReportFile, FieldTextsAreWrittenInWindows1251)
{
    TReportRows rows = DefaultRows();
    rows[2] = {u"Жё", u"\u4E2D", u"", u"", u"", u"", u"", u""};

    BuildReport(rows);

    TBytes expected = {8, '0', '2', ' ', 0xC6, 0xB8, '?', '\r', '\n'};
    expected.resize(EntrySize);
    EXPECT_EQ(EntryOfBuffer(3), expected);
}

}  // namespace
