// The lab file: what a lab's text gives, and where and why a text that is not a lab fails.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "Errors.h"
#include "LabFile.h"
#include "TestFolder.h"

namespace {

// A register's name and value, for comparing lists.
std::vector<std::pair<std::string, int>> Values(const std::vector<TRegisterValue>& values)
{
    std::vector<std::pair<std::string, int>> named;
    for (const TRegisterValue& value : values)
        named.emplace_back(std::string(value.Register->Name), value.Value);
    return named;
}

const std::string Title = "title Lab\n";

}  // namespace

TEST(LabFile, EveryStatementOfACaseAndTheirDefaults)
{
    // A byte order mark, CRLF lines, tabs, comments, a Cyrillic name and a name with blanks in it.
    const TLab lab = ParseLab(
        "\xEF\xBB\xBF# The multiplication lab\r\n"
        "title  \xD0\xA3\xD0\xBC\xD0\xBD\xD0\xBE\xD0\xB6\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5 3 x 5  \r\n"
        "\r\n"
        "case 3 x 5   # by shift and add\r\n"
        "\tset RON1=0011 RON2=101\r\n"
        "\tset SP=11 Z=1\r\n"
        "\tuntil-halt\r\n"
        "\tsteps 40\r\n"
        "\texpect RON3=1111 C4=0\r\n"
        "\tpoints 3\r\n"
        "\thidden\r\n"
        "case defaults\n"
        "  expect PC=0\n"
        "case until halt alone\n"
        "  until-halt\n"
        "  expect Stack3=1000");
    EXPECT_EQ(lab.Title, "\xD0\xA3\xD0\xBC\xD0\xBD\xD0\xBE\xD0\xB6\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5 3 x 5");
    ASSERT_EQ(lab.Cases.size(), 3u);

    const TLabCase& full = lab.Cases[0];
    EXPECT_EQ(full.Name, "3 x 5");
    EXPECT_EQ(Values(full.Sets),
              (std::vector<std::pair<std::string, int>>{{"RON1", 3}, {"RON2", 5}, {"SP", 3}, {"Z", 1}}));
    EXPECT_EQ(Values(full.Expects), (std::vector<std::pair<std::string, int>>{{"RON3", 15}, {"C4", 0}}));
    EXPECT_EQ(full.Run.Steps, 40u);
    EXPECT_TRUE(full.Run.UntilHalt);
    EXPECT_EQ(full.Points, 3u);
    EXPECT_TRUE(full.Hidden);

    const TLabCase& defaults = lab.Cases[1];
    EXPECT_TRUE(defaults.Sets.empty());
    EXPECT_EQ(defaults.Run.Steps, DefaultSteps);
    EXPECT_FALSE(defaults.Run.UntilHalt);
    EXPECT_EQ(defaults.Points, 1u);
    EXPECT_FALSE(defaults.Hidden);

    EXPECT_EQ(lab.Cases[2].Run.Steps, DefaultHaltLimit);
    EXPECT_TRUE(lab.Cases[2].Run.UntilHalt);
    EXPECT_EQ(lab.MaxScore(), 5u);
}

TEST(LabFile, TextThatIsNoLabNamesItsLineAndColumn)
{
    const std::string one = Title + "case one\n";
    const struct {
        const char* Name;
        std::string Text;
        int Line;
        int Column;
        std::string Message;
    } cases[] = {
        {"Empty", "", 1, 1, "the lab has no title line"},
        {"NoCase", "# nothing yet\ntitle Lab\n", 3, 1, "the lab has no case"},
        {"CaseBeforeTitle", "case one\n", 1, 1, "the lab needs a title line before its first case"},
        {"TitleTwice", Title + "title Again\n", 2, 1, "the title is already given on line 1"},
        {"TitleEmpty", "title   # later\n", 1, 1, "title needs the lab's title"},
        {"CaseNameEmpty", Title + "case\n", 2, 1, "case needs a name"},
        {"CaseNameTwice", one + "  expect PC=0\ncase  one\n", 4, 7, "a case named 'one' is already on line 2"},
        {"CaseExpectsNothing", one + "  set RON1=1\ncase two\n  expect PC=0\n", 2, 6,
         "case 'one' expects nothing: give it an expect line"},
        {"LastCaseExpectsNothing", one, 2, 6, "case 'one' expects nothing: give it an expect line"},
        {"UnknownStatement", one + "  expected RON1=1\n", 3, 3,
         "unknown statement 'expected': a line starts with title, case, set, steps, until-halt, expect, points or "
         "hidden"},
        {"KeywordsAreLowerCase", one + "  Expect RON1=1\n", 3, 3,
         "unknown statement 'Expect': a line starts with title, case, set, steps, until-halt, expect, points or "
         "hidden"},
        {"SetOutsideACase", Title + "set RON1=1\n", 2, 1,
         "set belongs to a case: start one with a line 'case NAME' first"},
        {"SetNothing", one + "  set   # none\n", 3, 3, "set needs NAME=BITS"},
        {"SetNoEquals", one + "  set RON1=1 RON2\n", 3, 14, "set needs NAME=BITS, not 'RON2'"},
        {"NoSuchRegister", one + "  expect RON16=1\n", 3, 10, "no register named 'RON16'"},
        {"NamesAreCaseSensitive", one + "  expect ron1=1\n", 3, 10, "no register named 'ron1'"},
        {"NotBinary", one + "  expect RON1=0012\n", 3, 15, "expect RON1: '0012' is not one to four binary digits"},
        {"TooManyDigits", one + "  set RON1=10101\n", 3, 12, "set RON1: '10101' is not one to four binary digits"},
        {"NoDigits", one + "  set RON1=\n", 3, 12, "set RON1: '' is not one to four binary digits"},
        {"DecimalIsNotTaken", one + "  expect RON3=6\n", 3, 15, "expect RON3: '6' is not one to four binary digits"},
        {"TooWideForSP", one + "  set SP=100\n", 3, 10, "set SP: '100' does not fit in 2 bits"},
        {"TooWideForAFlag", one + "  expect Z=10\n", 3, 12, "expect Z: '10' does not fit in 1 bit"},
        {"SetTwice", one + "  set RQ=1\n  set RQ=0\n", 4, 7, "set RQ given twice in this case"},
        {"ExpectTwice", one + "  expect PC=1 PC=1\n", 3, 15, "expect PC given twice in this case"},
        {"StepsNotANumber", one + "  steps ten\n", 3, 9, "steps needs a whole number from 0 to 1000000, not 'ten'"},
        {"StepsTooMany", one + "  steps 1000001\n", 3, 9,
         "steps needs a whole number from 0 to 1000000, not '1000001'"},
        {"StepsMissing", one + "  steps\n", 3, 3, "steps needs a whole number from 0 to 1000000"},
        {"StepsTwoNumbers", one + "  steps 1 2\n", 3, 11, "steps takes one number"},
        {"StepsTwice", one + "  steps 1\n  steps 1\n", 4, 3, "steps given twice in this case"},
        {"UntilHaltWithALimit", one + "  until-halt 500\n", 3, 14, "until-halt takes nothing after it"},
        {"UntilHaltTwice", one + "  until-halt\n  until-halt\n", 4, 3, "until-halt given twice in this case"},
        {"PointsZero", one + "  points 0\n", 3, 10, "points needs a whole number from 1 to 1000, not '0'"},
        {"PointsFraction", one + "  points 1.5\n", 3, 10, "points needs a whole number from 1 to 1000, not '1.5'"},
        {"PointsTwice", one + "  points 1\n  points 2\n", 4, 3, "points given twice in this case"},
        {"HiddenWithAWord", one + "  hidden yes\n", 3, 10, "hidden takes nothing after it"},
        {"HiddenTwice", one + "  hidden\n  hidden\n", 4, 3, "hidden given twice in this case"},
        // Columns count characters: the Cyrillic name before the fault is four characters of two bytes.
        {"ColumnsCountCharacters", Title + "case \xD0\xB8\xD0\xBC\xD1\x8F\x1b\n", 2, 9,
         "control character U+001B is not allowed"},
        {"NotUtf8", Title + "case caf\xE9\n", 2, 9, "byte \\xe9 is not UTF-8 text"},
        {"NotUtf8InAComment", Title + "# \xD0\n", 2, 3, "byte \\xd0 is not UTF-8 text"},
        {"OverlongForm", Title + "case \xC0\xAF\n", 2, 6, "byte \\xc0 is not UTF-8 text"},
        {"ControlCharacter", Title + "case a\x1b[2J\n", 2, 7, "control character U+001B is not allowed"},
        {"CarriageReturnInALine", Title + "case a\rb\n", 2, 7, "control character U+000D is not allowed"},
        {"C1Control",
         Title
             + "case a\xC2\x9B"
               "2J\n",
         2, 7, "control character U+009B is not allowed"},
        {"Delete", Title + "case a\x7F\n", 2, 7, "control character U+007F is not allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            ParseLab(c.Text);
            ADD_FAILURE() << "no error";
        } catch (const ELabError& error) {
            EXPECT_EQ(error.Line, c.Line);
            EXPECT_EQ(error.Column, c.Column);
            EXPECT_EQ(error.Message, c.Message);
            EXPECT_EQ(std::string(error.what()),
                      std::to_string(c.Line) + ":" + std::to_string(c.Column) + ": " + c.Message);
        }
    }
}

TEST(LabFile, ReadsAFileWithTheFileLayersErrors)
{
    TTestFolder folder;
    const std::string text = Title + "case one\n  expect PC=0\n";
    const std::string readOnly
        = folder.MakeFile("read-only.lab", TBytes(text.begin(), text.end()), S_IRUSR | S_IRGRP | S_IROTH);
    EXPECT_EQ(ReadLabFile(readOnly).Cases.at(0).Name, "one");

    const struct {
        const char* Name;
        std::string Path;
        int Code;
    } failures[] = {
        {"Missing", folder.Path("missing.lab"), 2},
        {"MissingFolder", folder.Path("none/missing.lab"), 3},
        {"Folder", folder.Path(""), 5},
        {"Fifo", folder.MakeFifo("fifo.lab"), 5},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.Name);
        try {
            ReadLabFile(failure.Path);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, failure.Code);
        }
    }
}
