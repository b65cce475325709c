// The examples' menu entries: each opens its program as Open opens a chosen file (the machine
// cleared, the program in, the panels shown, the caption) under the example's file name but
// bound to no file, and tells what the example does; a document with something to save is asked
// about first, and the example's program is saved only under a name the user chooses.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "Examples.h"
#include "FormFixture.h"
#include "HostText.h"
#include "TestBytes.h"

namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string("<missing>");
}

// " Открыт Файл " and the rest of the Open prompt, around the name part of the file name.
std::string OpenPrompt(const std::string& name)
{
    return HexBytes("20 CE F2 EA F0 FB F2 20 D4 E0 E9 EB 20") + name + HexBytes("20 21 0A 0D")
           + HexBytes(
               "D1 EE F5 F0 E0 ED E8 F2 FC 20 E5 E3 EE 20 EF E5 F0 E5 E4 20 EE F2 EA F0 FB F2 E8 E5 EC 20 E4 F0 F3 "
               "E3 EE E3 EE 20 F4 E0 E9 EB E0 20 3F");
}

std::vector<const TExample*> AllExamples()
{
    std::vector<const TExample*> examples;
    for (const TExample& example : Examples)
        examples.push_back(&example);
    return examples;
}

class ExampleEntry : public FormFixture, public testing::WithParamInterface<const TExample*> {};

TEST_P(ExampleEntry, OpensItsProgramAsOpenOpensAFileAndTellsWhatItDoes)
{
    const TExample& example = *GetParam();
    Step();  // a marker and decode lines of the default program
    const std::u16string firstDecodeLine = Text(Edit(FirstDecodeEdit));
    ASSERT_FALSE(firstDecodeLine.empty());

    Click(example.MenuName);

    EXPECT_TRUE(Script.Prompts.empty()) << "nothing to save: no prompt";
    const std::string file = FileBytes(std::string(VENTRIK_EXAMPLES_DIR "/") + std::string(example.File) + ".rom");
    EXPECT_EQ(ProgramBytes(Form.Machine), file);
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            EXPECT_EQ(Text(Cell(word, byte)), TForm1::ByToStr(static_cast<Byte>(file[8 * word + byte])))
                << word << " " << byte;
    EXPECT_EQ(Text("PCEdit"), u"0000") << "the registers are reset";
    EXPECT_EQ(Text(Edit(FirstDecodeEdit)), firstDecodeLine) << "the decode lines wait for a load";
    EXPECT_EQ(Marked(), "gy..............") << "the marker stays";
    EXPECT_EQ(View.Caption, Form.CaptionPrefix + Utf16(example.File) + u".rom");
    EXPECT_EQ(Form.FileState, TForm1::BoundToFile);
    EXPECT_FALSE(Form.NameChosen);

    ASSERT_EQ(Script.Informed.size(), 1u);
    EXPECT_EQ(Script.Informed[0].Title, BenchText(example.Title));
    EXPECT_EQ(Script.Informed[0].Text,
              std::u16string(BenchText(example.Description)) + u"\n\n" + std::u16string(BenchText("Example.Run")));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleEntry, testing::ValuesIn(AllExamples()),
                         [](const testing::TestParamInfo<const TExample*>& info) {
                             return std::string(info.param->MenuName);
                         });

using ExampleDocument = FormFixture;

TEST_F(ExampleDocument, WorkToSaveIsAskedAboutFirst)
{
    Load();  // something to save, under no name yet
    Script.Answers = {TAnswer::Cancel};
    Click("mnuExampleMultiply");
    ASSERT_EQ(Script.Prompts.size(), 1u);
    EXPECT_EQ(EncodeCp1251(Script.Prompts[0]), OpenPrompt("     "));
    EXPECT_EQ(Form.FileState, TForm1::PanelsLoaded);
    EXPECT_TRUE(Script.Informed.empty());

    Script.Answers = {TAnswer::No};
    Click("mnuExampleMultiply");
    EXPECT_TRUE(View.Caption.ends_with(u"multiply.rom"));
    EXPECT_EQ(Script.Informed.size(), 1u);

    Script.Answers = {TAnswer::Cancel};
    Click("mnuExampleFirst");
    ASSERT_EQ(Script.Prompts.size(), 3u);
    EXPECT_EQ(EncodeCp1251(Script.Prompts[2]), OpenPrompt("multiply.rom"));
    EXPECT_TRUE(View.Caption.ends_with(u"multiply.rom"));
}

// Save, and the Yes of the prompts of New, Open and closing, ask for a name through Save as,
// proposing the example's, and write nothing when it is cancelled.
TEST_F(ExampleDocument, IsSavedOnlyUnderANameTheUserChooses)
{
    const struct {
        const char* Name;
        std::function<void()> Command;
    } commands[] = {
        {"Save", [this] { Click("mnuSave"); }}, {"New", [this] { Click("mnuNew"); }},
        {"Open", [this] { Click("mnuOpen"); }}, {"another example", [this] { Click("mnuExampleFirst"); }},
        {"closing", [this] { CloseWindow(); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.Name);
        Script.Answers = {TAnswer::No};
        Click("mnuExampleMultiply");
        Script.Opened.clear();
        Script.Answers = {TAnswer::Yes};
        Script.ChosenNames = {std::nullopt};
        c.Command();
        ASSERT_EQ(Script.Opened.size(), 1u);
        EXPECT_EQ(Script.Opened[0].Name, "SaveDialog1");
        EXPECT_EQ(Script.Opened[0].FileName, u"multiply.rom");
        EXPECT_TRUE(View.Caption.ends_with(u"multiply.rom")) << "the command stopped";
        EXPECT_TRUE(View.Open);
        Script.Answers.clear();
    }
}

}  // namespace
