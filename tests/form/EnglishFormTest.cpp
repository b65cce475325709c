// The form on an English bench: the caption, the file dialogs' types, New's name, the prompts and
// the marker's words are the catalogue's English; the error messages stay the trainer's.

#include "BenchLanguage.h"
#include "FormFixture.h"

namespace {

class EnglishForm : private TBenchIn<TLanguage::English>, public FormFixture {};

TEST_F(EnglishForm, CaptionAndFileDialogsAreEnglish)
{
    EXPECT_EQ(View.Caption, u"Ventrik micro-trainer emulator" + std::u16string(9, u' '));
    EXPECT_EQ(Form.OpenDialog1.Filter, u"Ventrik bench files|*.rom");
    EXPECT_EQ(Form.SaveDialog1.Filter, u"Ventrik bench files|*.rom");
    EXPECT_EQ(Form.SaveDialog2.Filter, u"Ventrik report files|*.txt");
}

// Each prompt with the name part of the file name in its place; every answer is Cancel.
TEST_F(EnglishForm, PromptsAreEnglish)
{
    Load();
    Script.Answers = {TAnswer::Cancel, TAnswer::Cancel, TAnswer::Cancel};
    Click("mnuNew");
    Click("mnuOpen");
    EXPECT_FALSE(Form.Close());
    Form.FileName = u"/home/student/lab/p1.rom";
    Form.FileState = TForm1::BoundToFile;
    Script.Answers = {TAnswer::Cancel};
    Click("mnuNew");
    const std::u16string untitled(5, u' ');  // the name before a file is chosen
    const std::u16string expected[] = {
        u"A new file is open.\nSave it before creating another file?",
        u"File " + untitled + u" is open.\nSave it before opening another file?",
        u"File " + untitled + u" is open.\nSave it before exiting?",
        u"File p1.rom is open.\nSave it before creating another file?",
    };
    EXPECT_EQ(Script.Prompts, std::vector<std::u16string>(std::begin(expected), std::end(expected)));
}

TEST_F(EnglishForm, NewNamesTheDocumentUntitledAndSaveProposesIt)
{
    Click("mnuNew");
    EXPECT_TRUE(View.Caption.ends_with(u"    Untitled.rom"));
    Load();
    Script.ChosenNames.push_back(std::nullopt);
    Click("mnuSave");
    ASSERT_EQ(Script.Opened.size(), 1u);
    EXPECT_EQ(Script.Opened[0].FileName, u"Untitled.rom");
}

TEST_F(EnglishForm, AnExampleIsToldInEnglish)
{
    Click("mnuExampleMultiply");
    ASSERT_EQ(Script.Informed.size(), 1u);
    EXPECT_EQ(Script.Informed[0].Title, u"Multiplication by shift and add");
    EXPECT_TRUE(Script.Informed[0].Text.starts_with(u"RON3 := RON1 x RON2")) << EncodeCp1251(Script.Informed[0].Text);
    EXPECT_TRUE(Script.Informed[0].Text.ends_with(u"press \"Load commands\", then step with \"Execute command\"."));
}

TEST_F(EnglishForm, MarkerIsToldInEnglishAndErrorsStayTheTrainers)
{
    Step();
    EXPECT_EQ(View.RowDescriptions[0], u"Just executed");
    EXPECT_EQ(View.RowDescriptions[1], u"Executes next");
    Type(Cell(0, 0), u"01a1");
    Load();
    ASSERT_EQ(Script.Errors.size(), 1u);
    EXPECT_EQ(Script.Errors[0], u"'a' is not a valid integer value.");
}

}  // namespace
