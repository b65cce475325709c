// A program's link: copied from what the panel shows, and opened from the page's address as
// Open opens a file, with the prompt first; a bad link changes nothing.

#include <cstring>
#include <filesystem>
#include <string>

#include "FormFixture.h"
#include "HostText.h"
#include "ProgramLink.h"
#include "TestBytes.h"
#include "TestFolder.h"

namespace {

// A program unlike the default one in every word, and its link.
TMachineState Program()
{
    TMachineState state;
    InitMachine(state);
    auto* bytes = reinterpret_cast<Byte*>(state.ProgMem);
    for (int i = 0; i < 128; ++i)
        bytes[i] = static_cast<Byte>((i * 7 + 3) & 0x0F);
    return state;
}

// "Общий.rom"
const std::u16string UntitledName = Cp1251(HexBytes("CE E1 F9 E8 E9 2E 72 6F 6D"));

class LinkCommandsTest : public FormFixture {
protected:
    bool PanelShows(const TMachineState& program) const
    {
        const auto* bytes = reinterpret_cast<const Byte*>(program.ProgMem);
        for (int i = 0; i < 128; ++i)
            if (Text(Form.ProgEdits[i]) != TForm1::ByToStr(bytes[i]))
                return false;
        return true;
    }

    bool MachineHolds(const TMachineState& program) const
    {
        return std::memcmp(Form.Machine.ProgMem, program.ProgMem, sizeof program.ProgMem) == 0;
    }

    // Everything a failed or refused link must leave as it was.
    struct TBench {
        TMachineState Machine;
        std::map<std::string, std::u16string, std::less<>> Fields;
        std::u16string Caption;
        std::u16string FileName;
        int FileState;
    };
    TBench Bench() const { return {Form.Machine, View.Fields, View.Caption, Form.FileName, Form.FileState}; }
    void ExpectUnchanged(const TBench& before, const char* row) const
    {
        EXPECT_EQ(std::memcmp(&Form.Machine, &before.Machine, sizeof before.Machine), 0) << row;
        EXPECT_EQ(View.Fields, before.Fields) << row;
        EXPECT_EQ(View.Caption, before.Caption) << row;
        EXPECT_EQ(Form.FileName, before.FileName) << row;
        EXPECT_EQ(Form.FileState, before.FileState) << row;
    }

    TTestFolder Folder;
};

}  // namespace

// The panel's texts converted, not the machine: an edit not yet loaded is in the link, and
// nothing of the bench changes.
TEST_F(LinkCommandsTest, CopyHandsOverTheLinkOfWhatThePanelShows)
{
    Type(Cell(0, 0), u"0101");
    const TBench before = Bench();
    Click("mnuCopyLink");
    TMachineState expected;
    InitMachine(expected);
    expected.ProgMem[0].D = 5;
    ASSERT_EQ(View.Links.size(), 1u);
    EXPECT_EQ(View.Links[0], ProgramLink(expected));
    ExpectUnchanged(before, "copy");

    Type(Cell(3, 2), u"01x1");
    Click("mnuCopyLink");
    EXPECT_EQ(View.Links.size(), 1u);
    ASSERT_EQ(Script.Errors.size(), 1u);
    EXPECT_EQ(EncodeCp1251(Script.Errors[0]), "'x' is not a valid integer value.");
    EXPECT_EQ(View.Focus, Cell(3, 2));
}

// At start-up there is nothing to save: the program opens at once, named as a new document, and
// Save then asks for a name, proposing that one.
TEST_F(LinkCommandsTest, LinkOpensItsProgramAsOpenOpensAFileUnderTheUntitledName)
{
    Form.OpenGivenLink(ProgramLink(Program()));

    EXPECT_TRUE(Script.Errors.empty());
    EXPECT_TRUE(Script.Prompts.empty());
    EXPECT_TRUE(MachineHolds(Program()));
    EXPECT_TRUE(PanelShows(Program()));
    EXPECT_EQ(View.Caption, Form.CaptionPrefix + UntitledName);
    EXPECT_EQ(Form.FileState, TForm1::BoundToFile);
    EXPECT_FALSE(Form.NameChosen);

    Script.ChosenNames.emplace_back(std::nullopt);
    Click("mnuSave");
    ASSERT_EQ(Script.Opened.size(), 1u);
    EXPECT_EQ(Script.Opened[0].Name, "SaveDialog1");
    EXPECT_EQ(Script.Opened[0].FileName, UntitledName);
}

// The Yes of a prompt saves a program opened from a link under a name the user chooses, never
// to the untitled name itself.
TEST_F(LinkCommandsTest, YesToAPromptAfterALinkAsksForAName)
{
    Form.OpenGivenLink(ProgramLink(Program()));
    Type(Cell(0, 0), u"1111");
    const std::string path = Folder.Path("chosen.rom");
    Script.Answers = {TAnswer::Yes};
    Script.ChosenNames.emplace_back(Utf16(path));
    Click("mnuNew");

    ASSERT_EQ(Script.Opened.size(), 1u);
    EXPECT_EQ(Script.Opened[0].Name, "SaveDialog1");
    TMachineState edited = Program();
    edited.ProgMem[0].D = 0x0F;
    const TBytes saved = ReadBytes(path);
    ASSERT_EQ(saved.size(), 128u);
    EXPECT_EQ(std::memcmp(saved.data(), edited.ProgMem, 128), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path(Utf8(UntitledName))));
}

// With something to save, the link asks first as Open does; Cancel keeps the bench, No opens.
TEST_F(LinkCommandsTest, LinkAsksBeforeDroppingTheDocument)
{
    Load();
    const TBench before = Bench();
    Script.Answers = {TAnswer::Cancel};
    Form.OpenGivenLink(ProgramLink(Program()));
    ASSERT_EQ(Script.Prompts.size(), 1u);
    // " Открыт Файл " and the five blanks of start-up: the prompt of Open.
    EXPECT_EQ(Script.Prompts[0].substr(0, 18), Cp1251(HexBytes("20 CE F2 EA F0 FB F2 20 D4 E0 E9 EB 20")) + u"     ");
    ExpectUnchanged(before, "cancel");

    Script.Answers = {TAnswer::No};
    Form.OpenGivenLink(ProgramLink(Program()));
    EXPECT_TRUE(MachineHolds(Program()));
    EXPECT_TRUE(PanelShows(Program()));
}

TEST_F(LinkCommandsTest, ABadLinkShowsOpensErrorAsksNothingAndChangesNothing)
{
    const std::string digits = ProgramLink(Program()).substr(4);
    const struct {
        const char* Row;
        std::string Link;
        const char* Error;  // nothing: not a program's link, so nothing happens at all
    } cases[] = {
        {"short", "rom=" + digits.substr(0, 100), "Read beyond end of file."},
        {"empty", "rom=", "Read beyond end of file."},
        {"a character outside the alphabet", "rom=" + digits.substr(0, 50) + "*" + digits.substr(51),
         "Invalid filename."},
        {"another fragment", "example=first", nullptr},
        {"no fragment", "", nullptr},
    };
    // Something to save: a link that is read asks first, a broken one does not (no answer is scripted).
    Type(Cell(2, 2), u"0110");
    Load();
    for (const auto& c : cases) {
        Script.Errors.clear();
        const TBench before = Bench();
        Form.OpenGivenLink(c.Link);
        if (c.Error) {
            ASSERT_EQ(Script.Errors.size(), 1u) << c.Row;
            EXPECT_EQ(EncodeCp1251(Script.Errors[0]), c.Error) << c.Row;
        } else {
            EXPECT_TRUE(Script.Errors.empty()) << c.Row;
        }
        EXPECT_TRUE(Script.Prompts.empty()) << c.Row;
        ExpectUnchanged(before, c.Row);
    }
}
