// Start-up of the form, the caption rule and the dialogs' settings.

#include "FormFixture.h"
#include "TestBytes.h"

namespace {

// "Эмулятор микротренажера Ventrik    "
const std::string CaptionPrefix
    = HexBytes("DD EC F3 EB FF F2 EE F0 20 EC E8 EA F0 EE F2 F0 E5 ED E0 E6 E5 F0 E0") + " Ventrik    ";

}  // namespace

using Startup = FormFixture;

TEST_F(Startup, ShowsTheDefaultProgramWithNoMarkerAndNineBlanksAfterTheTitle)
{
    EXPECT_EQ(EncodeCp1251(View.Caption), CaptionPrefix + "     ");
    const std::u16string defaultWord[8] = {u"0000", u"0000", u"0000", u"0100", u"0111", u"0001", u"0010", u"0000"};
    for (int word = 0; word < 16; ++word) {
        for (int byte = 0; byte < 8; ++byte)
            EXPECT_EQ(Text(Cell(word, byte)), defaultWord[byte]) << word << " " << byte;
        EXPECT_TRUE(Text(Edit(FirstDecodeEdit + word)).empty());
    }
    for (int number = FirstStackEdit; number < FirstDecodeEdit; ++number)
        EXPECT_EQ(Text(Edit(number)), u"0000") << number;
    EXPECT_EQ(Marked(), "................");
    EXPECT_FALSE(Form.Loaded);
    EXPECT_EQ(Form.FileState, TForm1::NothingToSave);
    EXPECT_TRUE(Script.Errors.empty());
}

TEST_F(Startup, FileDialogsAreConfigured)
{
    // "Файлы для стенда Ventrik|*.rom"
    const std::string romFilter = HexBytes("D4 E0 E9 EB FB 20 E4 EB FF 20 F1 F2 E5 ED E4 E0") + " Ventrik|*.rom";
    EXPECT_EQ(Form.OpenDialog1.DefaultExt, u"rom");
    EXPECT_EQ(Form.SaveDialog1.DefaultExt, u"rom");
    EXPECT_EQ(Form.SaveDialog2.DefaultExt, u"txt");
    EXPECT_EQ(EncodeCp1251(Form.OpenDialog1.Filter), romFilter);
    EXPECT_EQ(EncodeCp1251(Form.SaveDialog1.Filter), romFilter);
    // "Файлы для отчета-Ventrik|*.txt"
    EXPECT_EQ(EncodeCp1251(Form.SaveDialog2.Filter),
              HexBytes("D4 E0 E9 EB FB 20 E4 EB FF 20 EE F2 F7 E5 F2 E0") + "-Ventrik|*.txt");
    EXPECT_EQ(Form.OpenDialog1.Kind, TFileDialog::TKind::Open);
    EXPECT_EQ(Form.SaveDialog1.Kind, TFileDialog::TKind::Save);
    EXPECT_EQ(Form.SaveDialog2.Kind, TFileDialog::TKind::Save);
    EXPECT_EQ(Form.OpenDialog1.Name, "OpenDialog1");
    EXPECT_EQ(Form.SaveDialog1.Name, "SaveDialog1");
    EXPECT_EQ(Form.SaveDialog2.Name, "SaveDialog2");
}

TEST_F(Startup, CaptionShowsTheNamePartOfTheFileName)
{
    const std::pair<std::u16string, std::string> cases[] = {
        {u"C:\\work\\test.rom", "test.rom"}, {u"c:prog.rom", "prog.rom"}, {u"/home/user/lab/p1.rom", "p1.rom"},
        {u"plain.rom", "plain.rom"},         {u"a/b\\c:d.rom", "d.rom"},  {u"dir\\", ""},
    };
    for (const auto& [fileName, shown] : cases) {
        Form.FileName = fileName;
        Form.SetCaption();
        EXPECT_EQ(EncodeCp1251(View.Caption), CaptionPrefix + shown) << EncodeCp1251(fileName);
    }
}

// A front end hands clicks over by control name; a name without a handler does nothing.
TEST_F(Startup, ClickRunsTheHandlerOfTheNamedControlOnly)
{
    EXPECT_TRUE(Form.Click("StringGrid1"));
    EXPECT_TRUE(Form.Click(""));
    EXPECT_EQ(Marked(), "................");
    Type(Cell(0, 0), u"x");
    EXPECT_FALSE(Form.Click("Button5"));
    EXPECT_EQ(Script.Errors.size(), 1u);
}
