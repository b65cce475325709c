// A file named on the command line, opened after start-up as Open opens the one its dialog chose.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FormFixture.h"
#include "HostText.h"
#include "TestFolder.h"

namespace {

// A started form and a folder for the files it is given.
class GivenFileTest : public FormFixture {
protected:
    std::u16string WriteFile(const char* name, const std::string& bytes) const
    {
        const std::string path = Folder.Path(name);
        std::ofstream file(path, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(file.good()) << path;
        return Utf16(path);
    }

    TTestFolder Folder;
};

TEST_F(GivenFileTest, FileIsOpenedAsOpenDoes)
{
    std::string program(128, '\0');
    for (std::size_t i = 0; i < program.size(); ++i)
        program[i] = static_cast<char>((i * 5 + 1) & 0x0F);
    const std::u16string path = WriteFile("Lab1.rom", program + "beyond the record");

    Form.OpenGivenFile(path);

    EXPECT_TRUE(Script.Errors.empty());
    EXPECT_TRUE(Script.Prompts.empty());
    EXPECT_TRUE(Script.Opened.empty());
    EXPECT_EQ(View.Caption, Form.CaptionPrefix + u"Lab1.rom");
    EXPECT_EQ(Form.FileName, path);
    EXPECT_EQ(Form.FileState, TForm1::BoundToFile);
    EXPECT_TRUE(Form.NameChosen);
    EXPECT_EQ(std::memcmp(Form.Machine.ProgMem, program.data(), 128), 0);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(Text(Form.ProgEdits[i]), TForm1::ByToStr(static_cast<Byte>(program[i]))) << i;
}

// A name that is not UTF-8 (Latin-1 here) names the file it names: Open reads it and Save
// writes it back, with no other file made.
TEST_F(GivenFileTest, NameThatIsNotUtf8OpensAndSavesTheSameFile)
{
    std::string program(128, '\x03');
    const std::u16string path = WriteFile("latin\xe9.rom", program);

    Form.OpenGivenFile(path);
    Form.Machine.ProgMem[0].D = 0x0C;
    Form.mnuSaveClick();

    EXPECT_TRUE(Script.Errors.empty());
    EXPECT_EQ(Form.Machine.ProgMem[1].D, 0x03);
    program[0] = '\x0C';
    std::ifstream saved(Folder.Path("latin\xe9.rom"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), program);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path("")), {}), 1);
}

// A file that cannot be read shows its error; no file at all shows nothing. Either way the
// form stays as it started.
TEST_F(GivenFileTest, UnreadableOrNoFileKeepsTheStartUpState)
{
    struct TCase {
        const char* Name;  // nullptr: no file given
        std::vector<std::u16string> Errors;
    };
    const TCase cases[] = {
        {"Short.rom", {u"Read beyond end of file."}},
        {"Missing.rom", {u"File not found."}},
        {nullptr, {}},
    };
    WriteFile("Short.rom", std::string(127, '\x05'));
    const TMachineState machine = Form.Machine;
    const std::map<std::string, std::u16string, std::less<>> fields = View.Fields;
    const std::u16string caption = View.Caption;
    const std::u16string fileName = Form.FileName;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name ? c.Name : "no file");
        Script.Errors.clear();

        Form.OpenGivenFile(c.Name ? Utf16(Folder.Path(c.Name)) : std::u16string());

        EXPECT_EQ(Script.Errors, c.Errors);
        EXPECT_EQ(std::memcmp(&Form.Machine, &machine, sizeof machine), 0);
        EXPECT_EQ(View.Fields, fields);
        EXPECT_EQ(View.Caption, caption);
        EXPECT_EQ(Form.FileName, fileName);
        EXPECT_EQ(Form.FileState, TForm1::NothingToSave);
        EXPECT_FALSE(Form.NameChosen);
    }
}

}  // namespace
