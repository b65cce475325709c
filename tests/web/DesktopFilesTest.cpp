// The desktop side of the files in tests/web/golden: the form, on the desktop's files, saves
// the same panel as the browser tests type into the page, and must write the same bytes, on an
// English bench as well.

#include <gtest/gtest.h>

#include <string>

#include "BenchLanguage.h"
#include "FormFixture.h"
#include "TestFolder.h"

namespace {

std::u16string Name(const std::string& path) { return std::u16string(path.begin(), path.end()); }

std::string Golden(const std::string& name) { return std::string(VENTRIK_WEB_GOLDEN) + "/" + name; }

class DesktopFiles : public FormFixture {
protected:
    // The panel of documents.test.mjs.
    void TypeGoldenPanel()
    {
        Type("Edit1", u"0101");          // word 0, D
        Type("Edit12", u"1011");         // word 1, CO
        Type("Edit125", u"1111\u0416");  // word 15, M0: "1111Ж", taken as 1111
        Type("Edit136", u"1001");        // RON3: in neither file
    }

    TTestFolder Folder;
};

class EnglishDesktopFiles : private TBenchIn<TLanguage::English>, public DesktopFiles {};

TEST_F(DesktopFiles, SaveAsAndTheReportWriteTheBytesThePageHandsOver)
{
    TypeGoldenPanel();
    Script.ChosenNames.push_back(Name(Folder.Path("prog")));
    Click("mnuSaveAs");
    Script.ChosenNames.push_back(Name(Folder.Path("report")));
    Click("mnuReport");
    ASSERT_TRUE(Script.Errors.empty());
    EXPECT_EQ(ReadBytes(Folder.Path("prog.rom")), ReadBytes(Golden("program.rom")));
    EXPECT_EQ(ReadBytes(Folder.Path("report.txt")), ReadBytes(Golden("report.txt")));
}

// The program file and the report do not change with the bench's language.
TEST_F(EnglishDesktopFiles, SaveAsAndTheReportWriteTheSameBytes)
{
    TypeGoldenPanel();
    Script.ChosenNames.push_back(Name(Folder.Path("prog")));
    Click("mnuSaveAs");
    Script.ChosenNames.push_back(Name(Folder.Path("report")));
    Click("mnuReport");
    ASSERT_TRUE(Script.Errors.empty());
    EXPECT_EQ(ReadBytes(Folder.Path("prog.rom")), ReadBytes(Golden("program.rom")));
    EXPECT_EQ(ReadBytes(Folder.Path("report.txt")), ReadBytes(Golden("report.txt")));
}

TEST_F(DesktopFiles, SaveWritesProgramMemoryWithoutTheEditsSince)
{
    TypeGoldenPanel();
    Script.ChosenNames.push_back(Name(Folder.Path("prog.rom")));
    Click("mnuSaveAs");
    Type("Edit1", u"1111");
    Click("mnuSave");
    ASSERT_TRUE(Script.Errors.empty());
    EXPECT_EQ(ReadBytes(Folder.Path("prog.rom")), ReadBytes(Golden("program.rom")));
}

}  // namespace
