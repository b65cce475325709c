// The document commands driven through the form's menu entries, with scripted answers and
// dialogs, on real files in a private temporary folder that is the current folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "FormFixture.h"
#include "HostText.h"
#include "TestBytes.h"
#include "TestFolder.h"

namespace {

// "Общий.rom", the name of a new document.
const std::string UntitledName = HexBytes("CE E1 F9 E8 E9 2E 72 6F 6D");
const std::string BlankName = "     ";

// The four prompts as the parts before and after the name part of the file name.
struct TPromptBytes {
    std::string Before;
    std::string After;
    bool ShowsName;
};

const std::string OpenFile = HexBytes("20 CE F2 EA F0 FB F2 20 D4 E0 E9 EB 20");   // " Открыт Файл "
const std::string SaveIt = HexBytes("D1 EE F5 F0 E0 ED E8 F2 FC 20 E5 E3 EE 20");  // "Сохранить его "
const std::string BeforeCreating =  // "перед созданием другого файла"
    HexBytes("EF E5 F0 E5 E4 20 F1 EE E7 E4 E0 ED E8 E5 EC 20 E4 F0 F3 E3 EE E3 EE 20 F4 E0 E9 EB E0");
const std::string Break = HexBytes("0A 0D");

enum class TPrompt { None, Open, Exit, New, Old };

TPromptBytes PromptBytes(TPrompt prompt)
{
    switch (prompt) {
    case TPrompt::Open:  // "...перед открытием другого файла ?"
        return {OpenFile,
                HexBytes("20 21") + Break + SaveIt
                    + HexBytes(
                        "EF E5 F0 E5 E4 20 EE F2 EA F0 FB F2 E8 E5 EC 20 E4 F0 F3 E3 EE E3 EE 20 F4 E0 E9 EB E0 20 3F"),
                true};
    case TPrompt::Exit:  // "...перед выходом ?"
        return {OpenFile, HexBytes("20 21") + Break + SaveIt + HexBytes("EF E5 F0 E5 E4 20 E2 FB F5 EE E4 EE EC 20 3F"),
                true};
    case TPrompt::New:  // "Открыт Новый файл !"
        return {HexBytes("CE F2 EA F0 FB F2 20 CD EE E2 FB E9 20 F4 E0 E9 EB 20 21") + Break + SaveIt + Break
                    + BeforeCreating + HexBytes("3F"),
                {},
                false};
    case TPrompt::Old:  // "Открыт файл "
        return {HexBytes("CE F2 EA F0 FB F2 20 F4 E0 E9 EB 20"),
                HexBytes("20 21") + Break + SaveIt + Break + BeforeCreating + HexBytes("20 3F"), true};
    case TPrompt::None:
        break;
    }
    return {};
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string("<missing>");
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

std::string DefaultProgram()
{
    std::string bytes;
    for (int word = 0; word < 16; ++word)
        bytes += HexBytes("00 00 00 04 07 01 02 00");
    return bytes;
}

// File A: a program unlike the default one in every word.
std::string ProgramA()
{
    std::string bytes(128, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) & 0x0F);
    return bytes;
}

// What a command leaves in the file it writes.
enum class TContent {
    Default,      // the default program
    Loaded,       // state 1: the default program with word 0's D typed as 0101 and loaded
    FileA,        // state 2: the program read from A.rom
    FileAEdited,  // state 2: A's program with word 0's D typed as 1111 but not loaded
};

std::string ContentBytes(TContent content)
{
    std::string bytes = content == TContent::FileA || content == TContent::FileAEdited ? ProgramA() : DefaultProgram();
    if (content == TContent::Loaded)
        bytes[0] = 0x05;
    if (content == TContent::FileAEdited)
        bytes[0] = 0x0F;
    return bytes;
}

// What A.rom holds once state 2 is reached: any write to it shows.
const std::string Overwritten(128, '\xEE');

// A bench form whose current folder is a fresh temporary folder.
class DocumentCommandsTest : public FormFixture {
protected:
    void SetUp() override { ASSERT_EQ(chdir(Folder.Path("").c_str()), 0); }

    void TearDown() override { std::filesystem::current_path(PreviousFolder); }

    std::string Path(const std::string& name) const { return Folder.Path(name); }
    // The name a file dialog hands over for the file `name` of the folder.
    std::u16string Chosen(const std::string& name) const { return Utf16(Path(name)); }

    // State 1: a typed program taken into the machine, no name chosen yet.
    void ReachLoaded()
    {
        Type(Cell(0, 0), u"0101");
        Load();
        ASSERT_EQ(Form.FileState, TForm1::PanelsLoaded);
    }

    // State 2: A.rom opened, word 0's D typed but not loaded, and A.rom overwritten on disk.
    void ReachBound()
    {
        WriteBytes(Path("A.rom"), ProgramA());
        Script.ChosenNames.push_back(Chosen("A.rom"));
        Click("mnuOpen");
        ASSERT_EQ(Form.FileState, TForm1::BoundToFile);
        Type(Cell(0, 0), u"1111");
        WriteBytes(Path("A.rom"), Overwritten);
    }

    std::string CaptionTail() const
    {
        const std::string caption = EncodeCp1251(View.Caption);
        const std::string prefix = EncodeCp1251(Form.CaptionPrefix);
        EXPECT_EQ(caption.substr(0, prefix.size()), prefix);
        return caption.substr(std::min(prefix.size(), caption.size()));
    }

    // The names of the files in the folder, sorted.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path("")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TTestFolder Folder;
    const std::filesystem::path PreviousFolder = std::filesystem::current_path();
};

// What a row starts from and does: the state, the command (a menu item, or "close" for the
// window's close button), the answers to the prompt and the names chosen in the file dialogs.
struct TGiven {
    int State;
    const char* Command;
    std::vector<TAnswer> Answers;
    std::vector<const char*> Names;
};

// What it must leave: the prompt shown, the file whose bytes are checked and what they are, the
// state after, the name part the caption ends with, and whether the window is still open.
struct TOutcome {
    TPrompt Prompt;
    const char* Written;
    TContent Content;
    int FileState;
    const char* Caption = nullptr;
    bool Open = true;
};

// One command in one state with one answer; the name says which, so a failure names its row.
struct TCase {
    const char* Name;
    TGiven Given;
    TOutcome Expected;
};

constexpr TAnswer Yes = TAnswer::Yes, No = TAnswer::No, Cancel = TAnswer::Cancel;
constexpr TContent Dflt = TContent::Default, Ld = TContent::Loaded, FA = TContent::FileA, FAE = TContent::FileAEdited;
constexpr int Nothing = TForm1::NothingToSave, Loaded = TForm1::PanelsLoaded, Bound = TForm1::BoundToFile;
const char* const Untitled = "\x01";       // marks the new document's name in the table
const char* const Kept = nullptr;          // the caption keeps its name
const char* const NoFile = nullptr;        // no file is written
const char* const CancelDialog = nullptr;  // the file dialog is cancelled

const std::vector<TCase> StateTable = {
    // State 0: nothing to save, no prompt.
    {"NothingToSave_New", {Nothing, "mnuNew", {}, {}}, {TPrompt::None, NoFile, Dflt, Nothing, Untitled}},
    {"NothingToSave_Open_B", {Nothing, "mnuOpen", {}, {"B.rom"}}, {TPrompt::None, NoFile, Dflt, Bound, "B.rom"}},
    {"NothingToSave_Open_NameWithoutExtension",
     {Nothing, "mnuOpen", {}, {"B"}},
     {TPrompt::None, NoFile, Dflt, Bound, "B.rom"}},
    {"NothingToSave_Open_Cancelled", {Nothing, "mnuOpen", {}, {CancelDialog}}, {TPrompt::None, NoFile, Dflt, Nothing}},
    {"NothingToSave_Save", {Nothing, "mnuSave", {}, {}}, {TPrompt::None, NoFile, Dflt, Nothing}},
    {"NothingToSave_SaveAs_X", {Nothing, "mnuSaveAs", {}, {"X.rom"}}, {TPrompt::None, "X.rom", Dflt, Bound, "X.rom"}},
    {"NothingToSave_SaveAs_NameWithoutExtension",
     {Nothing, "mnuSaveAs", {}, {"X"}},
     {TPrompt::None, "X.rom", Dflt, Bound, "X.rom"}},
    {"NothingToSave_SaveAs_Cancelled",
     {Nothing, "mnuSaveAs", {}, {CancelDialog}},
     {TPrompt::None, NoFile, Dflt, Nothing}},
    {"NothingToSave_CloseButton", {Nothing, "close", {}, {}}, {TPrompt::None, NoFile, Dflt, Nothing, Kept, false}},
    {"NothingToSave_MenuClose", {Nothing, "mnuClose", {}, {}}, {TPrompt::None, NoFile, Dflt, Nothing, Kept, false}},
    // State 1: loaded, never saved; a Yes answer asks for a name.
    {"Loaded_New_Yes_SavedAsX", {Loaded, "mnuNew", {Yes}, {"X.rom"}}, {TPrompt::New, "X.rom", Ld, Nothing, Untitled}},
    {"Loaded_New_Yes_SaveCancelledStops",
     {Loaded, "mnuNew", {Yes}, {CancelDialog}},
     {TPrompt::New, NoFile, Ld, Loaded}},
    {"Loaded_New_No", {Loaded, "mnuNew", {No}, {}}, {TPrompt::New, NoFile, Ld, Nothing, Untitled}},
    {"Loaded_New_Cancel", {Loaded, "mnuNew", {Cancel}, {}}, {TPrompt::New, NoFile, Ld, Loaded}},
    {"Loaded_Open_Yes_SavedAsX_OpensB",
     {Loaded, "mnuOpen", {Yes}, {"X.rom", "B.rom"}},
     {TPrompt::Open, "X.rom", Ld, Bound, "B.rom"}},
    {"Loaded_Open_Yes_SavedAsX_OpenCancelled",
     {Loaded, "mnuOpen", {Yes}, {"X.rom", CancelDialog}},
     {TPrompt::Open, "X.rom", Ld, Bound}},
    {"Loaded_Open_Yes_SaveCancelledStops",
     {Loaded, "mnuOpen", {Yes}, {CancelDialog}},
     {TPrompt::Open, NoFile, Ld, Loaded}},
    {"Loaded_Open_No_OpensB", {Loaded, "mnuOpen", {No}, {"B.rom"}}, {TPrompt::Open, NoFile, Ld, Bound, "B.rom"}},
    {"Loaded_Open_Cancel", {Loaded, "mnuOpen", {Cancel}, {}}, {TPrompt::Open, NoFile, Ld, Loaded}},
    {"Loaded_Save_AsksForName_X", {Loaded, "mnuSave", {}, {"X.rom"}}, {TPrompt::None, "X.rom", Ld, Bound, "X.rom"}},
    {"Loaded_Save_NameCancelled", {Loaded, "mnuSave", {}, {CancelDialog}}, {TPrompt::None, NoFile, Ld, Loaded}},
    {"Loaded_SaveAs_X", {Loaded, "mnuSaveAs", {}, {"X.rom"}}, {TPrompt::None, "X.rom", Ld, Bound, "X.rom"}},
    {"Loaded_CloseButton_Yes_SavedAsX",
     {Loaded, "close", {Yes}, {"X.rom"}},
     {TPrompt::Exit, "X.rom", Ld, Bound, Kept, false}},
    {"Loaded_CloseButton_Yes_SaveCancelledStaysOpen",
     {Loaded, "close", {Yes}, {CancelDialog}},
     {TPrompt::Exit, NoFile, Ld, Loaded}},
    {"Loaded_CloseButton_No", {Loaded, "close", {No}, {}}, {TPrompt::Exit, NoFile, Ld, Loaded, Kept, false}},
    {"Loaded_MenuClose_Cancel", {Loaded, "mnuClose", {Cancel}, {}}, {TPrompt::Exit, NoFile, Ld, Loaded}},
    // State 2: bound to A.rom; a Yes answer writes the machine's program to it, New first
    // loads the panels.
    {"Bound_New_Yes_LoadsAndWritesA", {Bound, "mnuNew", {Yes}, {}}, {TPrompt::Old, "A.rom", FAE, Nothing, Untitled}},
    {"Bound_New_No", {Bound, "mnuNew", {No}, {}}, {TPrompt::Old, NoFile, FA, Nothing, Untitled}},
    {"Bound_New_Cancel", {Bound, "mnuNew", {Cancel}, {}}, {TPrompt::Old, NoFile, FA, Bound}},
    {"Bound_Open_Yes_WritesA_OpensB",
     {Bound, "mnuOpen", {Yes}, {"B.rom"}},
     {TPrompt::Open, "A.rom", FA, Bound, "B.rom"}},
    {"Bound_Open_No_OpensB", {Bound, "mnuOpen", {No}, {"B.rom"}}, {TPrompt::Open, NoFile, FA, Bound, "B.rom"}},
    {"Bound_Open_Cancel", {Bound, "mnuOpen", {Cancel}, {}}, {TPrompt::Open, NoFile, FA, Bound}},
    {"Bound_Save_WritesA", {Bound, "mnuSave", {}, {}}, {TPrompt::None, "A.rom", FA, Bound}},
    {"Bound_SaveAs_X_WithTheEdit", {Bound, "mnuSaveAs", {}, {"X.rom"}}, {TPrompt::None, "X.rom", FAE, Bound, "X.rom"}},
    {"Bound_CloseButton_Yes_WritesA", {Bound, "close", {Yes}, {}}, {TPrompt::Exit, "A.rom", FA, Bound, Kept, false}},
    {"Bound_CloseButton_No", {Bound, "close", {No}, {}}, {TPrompt::Exit, NoFile, FA, Bound, Kept, false}},
    {"Bound_CloseButton_Cancel", {Bound, "close", {Cancel}, {}}, {TPrompt::Exit, NoFile, FA, Bound}},
};

void PrintTo(const TCase& row, std::ostream* out)
{
    const TGiven& given = row.Given;
    *out << row.Name << ": state " << given.State << ", " << given.Command << ", " << given.Answers.size()
         << " answer(s), dialogs:";
    for (const char* name : given.Names)
        *out << ' ' << (name ? name : "cancel");
}

class StateTableTest : public DocumentCommandsTest, public testing::WithParamInterface<TCase> {};

TEST_P(StateTableTest, PromptFileStateAndCaption)
{
    const TGiven& given = GetParam().Given;
    const TOutcome& expected = GetParam().Expected;
    WriteBytes(Path("B.rom"), DefaultProgram());
    if (given.State == Loaded)
        ReachLoaded();
    if (given.State == Bound)
        ReachBound();
    const std::string nameBefore = given.State == Bound ? "A.rom" : BlankName;
    const std::string captionBefore = CaptionTail();
    std::vector<std::string> filesAfter = Files();

    for (TAnswer answer : given.Answers)
        Script.Answers.push_back(answer);
    for (const char* name : given.Names)
        Script.ChosenNames.push_back(name ? std::optional<std::u16string>(Chosen(name)) : std::nullopt);
    if (std::strcmp(given.Command, "close") == 0)
        CloseWindow();
    else
        Click(given.Command);

    EXPECT_EQ(Script.Errors, std::vector<std::u16string>{});
    EXPECT_TRUE(Script.Answers.empty() && Script.ChosenNames.empty()) << "a prompt or dialog was not shown";
    if (expected.Prompt == TPrompt::None) {
        EXPECT_TRUE(Script.Prompts.empty());
    } else {
        const TPromptBytes prompt = PromptBytes(expected.Prompt);
        ASSERT_EQ(Script.Prompts.size(), 1u);
        EXPECT_EQ(EncodeCp1251(Script.Prompts[0]), prompt.Before + (prompt.ShowsName ? nameBefore : "") + prompt.After);
    }

    if (expected.Written) {
        EXPECT_EQ(FileBytes(Path(expected.Written)), ContentBytes(expected.Content));
        if (std::find(filesAfter.begin(), filesAfter.end(), expected.Written) == filesAfter.end())
            filesAfter.push_back(expected.Written);
        std::sort(filesAfter.begin(), filesAfter.end());
    } else if (given.State == Bound) {
        EXPECT_EQ(FileBytes(Path("A.rom")), Overwritten);
    }
    EXPECT_EQ(Files(), filesAfter);

    EXPECT_EQ(Form.FileState, expected.FileState);
    const std::string caption = !expected.Caption              ? captionBefore
                                : expected.Caption == Untitled ? UntitledName
                                                               : expected.Caption;
    EXPECT_EQ(CaptionTail(), caption);
    EXPECT_EQ(View.Open, expected.Open);
    if (expected.Caption == Untitled) {
        EXPECT_EQ(ProgramBytes(Form.Machine), DefaultProgram());
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentCommands, StateTableTest, testing::ValuesIn(StateTable),
                         [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

// "Выйти" only records the request; the prompt comes when the front end asks to close after it.
TEST_F(DocumentCommandsTest, MenuCloseRecordsARequestTakenOnce)
{
    ReachLoaded();
    EXPECT_FALSE(Form.TakeCloseRequest());
    EXPECT_TRUE(Form.Click("mnuClose"));
    EXPECT_TRUE(Script.Prompts.empty());
    EXPECT_TRUE(View.Open);
    EXPECT_TRUE(Form.TakeCloseRequest());
    EXPECT_FALSE(Form.TakeCloseRequest());
}

TEST_F(DocumentCommandsTest, OpenShowsTheProgramAndKeepsDecodeLinesAndLoaded)
{
    ReachLoaded();
    Step();
    std::vector<std::u16string> decodeLines;
    for (int word = 0; word < 16; ++word)
        decodeLines.push_back(Text(Edit(FirstDecodeEdit + word)));
    WriteBytes(Path("A.rom"), ProgramA());
    Script.Answers.push_back(TAnswer::No);
    Script.ChosenNames.push_back(Chosen("A.rom"));

    Click("mnuOpen");

    EXPECT_EQ(ProgramBytes(Form.Machine), ProgramA());
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(Text(Form.ProgEdits[i]), TForm1::ByToStr(static_cast<Byte>(ProgramA()[i]))) << i;
    const std::string registers(reinterpret_cast<const char*>(&Form.Machine) + 128, sizeof(TMachineState) - 128);
    EXPECT_EQ(registers, std::string(sizeof(TMachineState) - 128, '\0'));
    for (int word = 0; word < 16; ++word)
        EXPECT_EQ(Text(Edit(FirstDecodeEdit + word)), decodeLines[word]);
    EXPECT_TRUE(Form.Loaded);
}

// A failed read shows the error and leaves machine, panels, name, state and caption as they were.
TEST_F(DocumentCommandsTest, FailedOpenChangesNothing)
{
    struct TFailure {
        const char* Name;
        std::u16string Message;
    };
    const TFailure failures[] = {
        {"Short.rom", u"Read beyond end of file."},
        {"Missing.rom", u"File not found."},
        {"Pipe.rom", u"File access denied."},  // a FIFO nobody writes into: refused, never waited on
    };
    WriteBytes(Path("Short.rom"), std::string(100, '\x01'));
    Folder.MakeFifo("Pipe.rom");
    ReachLoaded();
    for (const TFailure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        const TMachineState machine = Form.Machine;
        const std::map<std::string, std::u16string, std::less<>> fields = View.Fields;
        const std::u16string fileName = Form.FileName;
        const std::u16string caption = View.Caption;
        Script.Answers.push_back(TAnswer::No);
        Script.ChosenNames.push_back(Chosen(failure.Name));
        Script.Errors.clear();

        Click("mnuOpen");

        EXPECT_EQ(Script.Errors, std::vector<std::u16string>{failure.Message});
        EXPECT_EQ(std::memcmp(&machine, &Form.Machine, sizeof machine), 0);
        EXPECT_EQ(View.Fields, fields);
        EXPECT_EQ(Form.FileName, fileName);
        EXPECT_EQ(Form.FileState, TForm1::PanelsLoaded);
        EXPECT_EQ(View.Caption, caption);
    }
}

TEST_F(DocumentCommandsTest, SaveAsOverAReadOnlyFileIsRefused)
{
    ReachBound();
    WriteBytes(Path("X.rom"), "old");
    ASSERT_EQ(chmod(Path("X.rom").c_str(), 0444), 0);
    const std::u16string caption = View.Caption;
    Script.ChosenNames.push_back(Chosen("X.rom"));

    Click("mnuSaveAs");

    EXPECT_EQ(Script.Errors, std::vector<std::u16string>{u"File access denied."});
    EXPECT_EQ(FileBytes(Path("X.rom")), "old");
    EXPECT_EQ(Form.FileState, TForm1::BoundToFile);
    EXPECT_EQ(View.Caption, caption);
}

// Save writes directly only to a name the user chose. After New it asks through Save as, which
// proposes the new document's name; nothing is written into the current folder unasked.
TEST_F(DocumentCommandsTest, SaveAfterNewAsksForTheName)
{
    Click("mnuNew");
    ReachLoaded();
    Script.ChosenNames.push_back(std::nullopt);

    Click("mnuSave");

    ASSERT_EQ(Script.Opened.size(), 1u);
    EXPECT_EQ(EncodeCp1251(Script.Opened[0].FileName), UntitledName);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Form.FileState, TForm1::PanelsLoaded);

    Script.ChosenNames.push_back(Chosen("X.rom"));
    Click("mnuSave");

    EXPECT_EQ(FileBytes(Path("X.rom")), ContentBytes(TContent::Loaded));
    EXPECT_EQ(Form.FileState, TForm1::BoundToFile);
    EXPECT_EQ(CaptionTail(), "X.rom");
}

// The user's own choice of the name a new document gets is a name like any other.
TEST_F(DocumentCommandsTest, OpenedFileNamedLikeANewDocumentIsSavedDirectly)
{
    const std::string untitled = Path(Utf8(DecodeCp1251(UntitledName)));
    WriteBytes(untitled, DefaultProgram());
    Script.ChosenNames.push_back(Utf16(untitled));
    Click("mnuOpen");
    ReachLoaded();

    Click("mnuSave");

    EXPECT_EQ(Script.Opened.size(), 1u);
    EXPECT_EQ(FileBytes(untitled), ContentBytes(TContent::Loaded));
}

// A Save as that fails changes nothing of the document: the name, the state and the caption
// stay, so the next Save writes to the file the document was bound to, not to the failed name.
TEST_F(DocumentCommandsTest, FailedSaveAsKeepsNameStateAndCaption)
{
    enum class TCause { BadField, MissingFolder, DiskFull };
    struct TFailure {
        TCause Cause;
        const char* Name;
        std::u16string Message;
    };
    const TFailure failures[] = {
        {TCause::BadField, "X.rom", u"'x' is not a valid integer value."},
        {TCause::MissingFolder, "absent/X.rom", u"Invalid filename."},
        {TCause::DiskFull, "X.rom", u"Disk full."},
    };
    ReachBound();
    const std::u16string fileName = Form.FileName;
    const std::u16string caption = View.Caption;
    for (const TFailure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        const std::u16string field = Text(Edit(46));
        if (failure.Cause == TCause::BadField)
            Type(Edit(46), u"01x0");
        Script.ChosenNames.push_back(Chosen(failure.Name));
        Script.Errors.clear();
        if (failure.Cause == TCause::DiskFull)
            Folder.LimitFileSize(100);
        Click("mnuSaveAs");
        Folder.RestoreLimits();
        Type(Edit(46), field);

        EXPECT_EQ(Script.Errors, std::vector<std::u16string>{failure.Message});
        EXPECT_EQ(Form.FileName, fileName);
        EXPECT_EQ(Form.FileState, TForm1::BoundToFile);
        EXPECT_EQ(View.Caption, caption);
    }

    Click("mnuSave");

    EXPECT_EQ(FileBytes(Path("A.rom")), ProgramBytes(Form.Machine));
    EXPECT_EQ(Files(), std::vector<std::string>{"A.rom"});
}

// A save writes through a symbolic link into the file it names; the link stays.
TEST_F(DocumentCommandsTest, SaveWritesThroughALink)
{
    WriteBytes(Path("real.rom"), DefaultProgram());
    Folder.MakeLink("link.rom", "real.rom");
    Script.ChosenNames.push_back(Chosen("link.rom"));
    Click("mnuOpen");
    ReachLoaded();

    Click("mnuSave");

    EXPECT_EQ(std::filesystem::read_symlink(Path("link.rom")), "real.rom");
    EXPECT_EQ(FileBytes(Path("real.rom")), ContentBytes(TContent::Loaded));
}

// Off Windows the dialogs start in the home folder, whose name the environment gives as UTF-8.
TEST_F(DocumentCommandsTest, DialogsStartInTheHomeFolder)
{
    const char* const home = std::getenv("HOME");
    const std::string previousHome = home ? home : "";
    // "/home/Студент"
    ASSERT_EQ(setenv("HOME", HexBytes("2F 68 6F 6D 65 2F D0 A1 D1 82 D1 83 D0 B4 D0 B5 D0 BD D1 82").c_str(), 1), 0);
    for (int i = 0; i < 3; ++i)
        Script.ChosenNames.push_back(std::nullopt);

    Click("mnuOpen");
    Click("mnuSaveAs");
    Click("mnuReport");

    home ? setenv("HOME", previousHome.c_str(), 1) : unsetenv("HOME");
    ASSERT_EQ(Script.Opened.size(), 3u);
    for (const TFileDialog& dialog : Script.Opened)
        EXPECT_EQ(EncodeCp1251(dialog.InitialDir), "/home/" + HexBytes("D1 F2 F3 E4 E5 ED F2"));  // "Студент"
    EXPECT_EQ(Script.Opened[0].Kind, TFileDialog::TKind::Open);
    EXPECT_EQ(Script.Opened[2].DefaultExt, u"txt");
    EXPECT_TRUE(Files().empty());
}

// The report of the start-up program: a header entry, one 37-character line per row, then
// fourteen empty entries.
std::string DefaultReport()
{
    const auto entry = [](const std::string& text) {
        std::string bytes(51, '\0');
        bytes[0] = static_cast<char>(text.size());
        bytes.replace(1, text.size(), text);
        return bytes;
    };
    // "Редактор отчета еще не готов "
    std::string report
        = entry(HexBytes("D0 E5 E4 E0 EA F2 EE F0 20 EE F2 F7 E5 F2 E0 20 E5 F9 E5 20 ED E5 20 E3 EE F2 EE E2 20")
                + "\r\n");  // "Редактор отчета еще не готов "
    for (int row = 0; row < 16; ++row)
        report
            += entry(std::string{char('0' + row / 10), char('0' + row % 10)} + " 00000000000001000111000100100000\r\n");
    return report + std::string(14 * 51, '\0');
}

TEST_F(DocumentCommandsTest, ReportOfTheDefaultProgram)
{
    Script.ChosenNames.push_back(Chosen("R"));

    Click("mnuReport");

    EXPECT_EQ(Script.Errors, std::vector<std::u16string>{});
    const std::string report = FileBytes(Path("R.txt"));
    EXPECT_EQ(report.size(), 1581u);
    EXPECT_EQ(report, DefaultReport());
    EXPECT_EQ(Form.ReportName, Chosen("R.txt"));
    EXPECT_EQ(Form.FileState, TForm1::NothingToSave);
    EXPECT_FALSE(Form.Loaded);
}

TEST_F(DocumentCommandsTest, ReportCancelledOrWithABadFieldWritesNothing)
{
    Script.ChosenNames.push_back(std::nullopt);
    Click("mnuReport");
    EXPECT_EQ(Script.Errors, std::vector<std::u16string>{});

    Type(Edit(46), u"01x0");
    Script.ChosenNames.push_back(Chosen("R.txt"));
    Click("mnuReport");
    EXPECT_EQ(Script.Errors, std::vector<std::u16string>{u"'x' is not a valid integer value."});

    EXPECT_TRUE(Files().empty());
}

}  // namespace
