// "Проверить по лабораторной...": a lab file's cases run on the program the panel shows, the
// visible cases shown with what they expected and what the program left, the hidden ones only
// counted, and nothing of the bench changed.

#include <cstring>
#include <fstream>
#include <string>

#include "BenchLanguage.h"
#include "FormFixture.h"
#include "HostText.h"
#include "TestBytes.h"
#include "TestFolder.h"

namespace {

// Three words: RON1 := 5, RON1 := 3 + RON1, then a word that jumps to itself (the machine halts
// on word 2 with RON1 = 1000). Bytes in stored order D, B, A, CO, M0, M1, CA, AR.
constexpr Byte Program[3][8] = {{5, 1, 0, 0, 7, 3, 2, 0}, {3, 1, 1, 0, 5, 3, 2, 0}, {0, 0, 0, 4, 7, 1, 1, 2}};

// Two visible cases, one passing and one failing, and two hidden ones, one of each.
const char* const Lab
    = "title Five and three\n"
      "case sum\n"
      "    until-halt\n"
      "    expect RON1=1000 PC=0010\n"
      "    points 2\n"
      "case wrong on purpose\n"
      "    until-halt\n"
      "    expect RON1=0111\n"
      "case secret kept\n"
      "    set RON2=0001\n"
      "    until-halt\n"
      "    expect RON2=0001\n"
      "    points 3\n"
      "    hidden\n"
      "case secret missed\n"
      "    expect RON9=1111\n"
      "    hidden\n";

class LabCheckTest : public FormFixture {
protected:
    void TypeProgram()
    {
        for (int word = 0; word < 3; ++word)
            for (int byte = 0; byte < 8; ++byte)
                Type(Cell(word, byte), TForm1::ByToStr(Program[word][byte]));
    }

    std::u16string WriteLab(const std::string& name, const std::string& text) const
    {
        const std::string path = Folder.Path(name);
        std::ofstream(path, std::ios::binary) << text;
        return Utf16(path);
    }

    // Chooses the lab file `name` holding text in the check's dialog.
    void Check(const std::string& name, const std::string& text)
    {
        Script.ChosenNames.emplace_back(WriteLab(name, text));
        Click("mnuCheckLab");
    }

    TTestFolder Folder;
};

std::u16string Cp(const char* hex) { return Cp1251(HexBytes(hex)); }

}  // namespace

TEST_F(LabCheckTest, VisibleCasesShowTheirValuesAndHiddenOnesAreOnlyCounted)
{
    TypeProgram();
    const TMachineState machineBefore = Form.Machine;
    const std::map<std::string, std::u16string, std::less<>> fieldsBefore = View.Fields;

    Check("five.lab", Lab);

    ASSERT_TRUE(Script.Errors.empty()) << EncodeCp1251(Script.Errors.front());
    ASSERT_EQ(Script.Opened.size(), 1u);
    EXPECT_EQ(Script.Opened[0].Name, "LabDialog");
    EXPECT_EQ(Script.Opened[0].Kind, TFileDialog::TKind::Open);
    EXPECT_EQ(Script.Opened[0].DefaultExt, u"lab");
    // "Лабораторные работы Ventrik|*.lab"
    EXPECT_EQ(Script.Opened[0].Filter,
              Cp("CB E0 E1 EE F0 E0 F2 EE F0 ED FB E5 20 F0 E0 E1 EE F2 FB") + u" Ventrik|*.lab");
    ASSERT_EQ(Script.LabResults.size(), 1u);
    const TLabResults& results = Script.LabResults[0];

    EXPECT_EQ(results.Title, Cp("CF F0 EE E2 E5 F0 EA E0 20 EF EE 20 EB E0 E1 EE F0 E0 F2 EE F0 ED EE E9"));
    EXPECT_EQ(results.Heading, u"Five and three");
    const std::vector<std::u16string> columns = {
        Cp("D1 EB F3 F7 E0 E9"),           // "Случай"
        Cp("D0 E5 E7 F3 EB FC F2 E0 F2"),  // "Результат"
        Cp("CE E6 E8 E4 E0 E5 F2 F1 FF"),  // "Ожидается"
        Cp("CF EE EB F3 F7 E5 ED EE"),     // "Получено"
        Cp("C1 E0 EB EB FB"),              // "Баллы"
    };
    EXPECT_EQ(results.Columns, columns);
    const std::u16string of = Cp("20 E8 E7 20");  // " из "
    const std::vector<std::vector<std::u16string>> rows = {
        {u"sum", Cp("CF F0 EE E9 E4 E5 ED"), u"RON1=1000 PC=0010", u"RON1=1000 PC=0010", u"2" + of + u"2"},
        {u"wrong on purpose", Cp("CD E5 20 EF F0 EE E9 E4 E5 ED"), u"RON1=0111", u"RON1=1000", u"0" + of + u"1"},
    };
    EXPECT_EQ(results.Rows, rows);
    const std::vector<std::u16string> summary = {
        // "Скрытые случаи: 2, пройдено: 1."
        Cp("D1 EA F0 FB F2 FB E5 20 F1 EB F3 F7 E0 E8 3A") + u" 2, " + Cp("EF F0 EE E9 E4 E5 ED EE 3A") + u" 1.",
        // "Баллы за все случаи: 5 из 7."
        Cp("C1 E0 EB EB FB 20 E7 E0 20 E2 F1 E5 20 F1 EB F3 F7 E0 E8 3A") + u" 5" + of + u"7.",
    };
    EXPECT_EQ(results.Summary, summary);

    // Nothing of a hidden case reaches the student: not its name, its registers or its values.
    for (const auto& texts : {results.Rows[0], results.Rows[1], results.Summary})
        for (const std::u16string& text : texts)
            for (const std::u16string_view secret : {u"secret", u"RON2", u"RON9", u"1111"})
                EXPECT_EQ(text.find(secret), std::u16string::npos) << EncodeCp1251(text);

    // The check runs on a copy: the machine, the panels, the document and the marker are as they were.
    EXPECT_EQ(std::memcmp(&Form.Machine, &machineBefore, sizeof machineBefore), 0);
    EXPECT_EQ(View.Fields, fieldsBefore);
    EXPECT_EQ(Form.FileState, TForm1::NothingToSave);
    EXPECT_FALSE(Form.Loaded);
    EXPECT_EQ(Marked(), std::string(16, '.'));
}

// The panel as it is shown, not the machine: a program loaded and then retyped is checked as
// retyped, and a lab of hidden cases alone says so.
TEST_F(LabCheckTest, ChecksWhatThePanelShowsAndSaysWhenEveryCaseIsHidden)
{
    TypeProgram();
    Load();
    Type(Cell(1, 0), u"0010");  // 5 + 2 instead of 5 + 3

    Check("hidden.lab", "title Hidden\ncase h\n until-halt\n expect RON1=0111\n hidden\n");

    ASSERT_EQ(Script.LabResults.size(), 1u);
    const TLabResults& results = Script.LabResults[0];
    EXPECT_EQ(results.Heading, u"Hidden");
    EXPECT_TRUE(results.Rows.empty());
    const std::vector<std::u16string> summary = {
        // "Все случаи лабораторной скрыты."
        Cp("C2 F1 E5 20 F1 EB F3 F7 E0 E8 20 EB E0 E1 EE F0 E0 F2 EE F0 ED EE E9 20 F1 EA F0 FB F2 FB 2E"),
        Cp("D1 EA F0 FB F2 FB E5 20 F1 EB F3 F7 E0 E8 3A") + u" 1, " + Cp("EF F0 EE E9 E4 E5 ED EE 3A") + u" 1.",
        Cp("C1 E0 EB EB FB 20 E7 E0 20 E2 F1 E5 20 F1 EB F3 F7 E0 E8 3A") + u" 1" + Cp("20 E8 E7 20") + u"1.",
    };
    EXPECT_EQ(results.Summary, summary);
}

TEST_F(LabCheckTest, FailuresShowInTheErrorBoxAndShowNoResults)
{
    const struct {
        const char* Row;
        const char* Field;  // a program field typed wrong, or nothing
        std::string FileName;
        std::string Text;  // the lab file's text; nothing: no file
        bool DialogShown;
        std::string Error;  // Windows-1251
    } cases[] = {
        {"a field that does not convert", "Edit5", "five.lab", Lab, false, "'x' is not a valid integer value."},
        {"no such file", nullptr, "missing.lab", {}, true, "File not found."},
        {"a value that is no binary digits", nullptr, "bad.lab", "title T\ncase c\n  expect RON1=6\n", true,
         "bad.lab:3:15: expect RON1: '6' is not one to four binary digits."},
        {"no case", nullptr, "empty.lab", "title Empty\n", true, "empty.lab:2:1: the lab has no case."},
        {"a Cyrillic name told in the box's code page", nullptr, "twice.lab",
         "title T\ncase \xD0\xB0\n expect Z=1\ncase \xD0\xB0\n expect Z=0\n", true,
         "twice.lab:4:6: a case named '\xE0' is already on line 2."},
    };
    for (const auto& c : cases) {
        Script = {};
        if (c.Field)
            Type(c.Field, u"01x1");
        Script.ChosenNames.emplace_back(c.Text.empty() ? Utf16(Folder.Path(c.FileName)) : WriteLab(c.FileName, c.Text));
        Click("mnuCheckLab");
        EXPECT_EQ(Script.Opened.size(), c.DialogShown ? 1u : 0u) << c.Row;
        ASSERT_EQ(Script.Errors.size(), 1u) << c.Row;
        EXPECT_EQ(EncodeCp1251(Script.Errors[0]), c.Error) << c.Row;
        EXPECT_TRUE(Script.LabResults.empty()) << c.Row;
        if (c.Field)
            Type(c.Field, u"0000");
    }
}

TEST_F(LabCheckTest, CancellingTheDialogChecksNothing)
{
    Script.ChosenNames.emplace_back(std::nullopt);
    Click("mnuCheckLab");
    EXPECT_EQ(Script.Opened.size(), 1u);
    EXPECT_TRUE(Script.Errors.empty());
    EXPECT_TRUE(Script.LabResults.empty());
}

namespace {

class EnglishLabCheck : private TBenchIn<TLanguage::English>, public LabCheckTest {};

}  // namespace

TEST_F(EnglishLabCheck, ResultsAreEnglish)
{
    TypeProgram();
    Check("five.lab", Lab);
    ASSERT_EQ(Script.LabResults.size(), 1u);
    const TLabResults& results = Script.LabResults[0];
    EXPECT_EQ(Script.Opened[0].Filter, u"Ventrik lab files|*.lab");
    EXPECT_EQ(results.Title, u"Lab check");
    EXPECT_EQ(results.Columns, (std::vector<std::u16string>{u"Case", u"Result", u"Expected", u"Held", u"Points"}));
    EXPECT_EQ(results.Rows[0][1], u"Passed");
    EXPECT_EQ(results.Rows[1][1], u"Failed");
    EXPECT_EQ(results.Rows[1][4], u"0 of 1");
    EXPECT_EQ(results.Summary,
              (std::vector<std::u16string>{u"Hidden cases: 2, passed: 1.", u"Points for every case: 5 of 7."}));
}
