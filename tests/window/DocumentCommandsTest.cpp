// The document commands driven through the window's menu, with scripted answers and dialogs,
// on real files in a temporary folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "WindowFixture.h"

namespace {

// Bytes written as hex pairs separated by blanks.
std::string Hex(std::string_view pairs)
{
    std::string bytes;
    for (std::size_t i = 0; i < pairs.size(); i += 3)
        bytes += static_cast<char>(std::stoi(std::string(pairs.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::string Cp(const QString& text) { return EncodeCp1251(text.toStdU16String()); }

// "Общий.rom", the name of a new document.
const std::string UntitledName = Hex("CE E1 F9 E8 E9 2E 72 6F 6D");
const std::string BlankName = "     ";

// The four prompts as the parts before and after the name part of the file name.
struct TPromptBytes {
    std::string Before;
    std::string After;
    bool ShowsName;
};

const std::string OpenFile = Hex("20 CE F2 EA F0 FB F2 20 D4 E0 E9 EB 20");  // " Открыт Файл "
const std::string SaveIt = Hex("D1 EE F5 F0 E0 ED E8 F2 FC 20 E5 E3 EE 20");  // "Сохранить его "
const std::string BeforeCreating =  // "перед созданием другого файла"
    Hex("EF E5 F0 E5 E4 20 F1 EE E7 E4 E0 ED E8 E5 EC 20 E4 F0 F3 E3 EE E3 EE 20 F4 E0 E9 EB E0");
const std::string Break = Hex("0A 0D");

enum class TPrompt { None, Open, Exit, New, Old };

TPromptBytes PromptBytes(TPrompt prompt)
{
    switch (prompt) {
    case TPrompt::Open:  // "...перед открытием другого файла ?"
        return {OpenFile,
                Hex("20 21") + Break + SaveIt
                    + Hex("EF E5 F0 E5 E4 20 EE F2 EA F0 FB F2 E8 E5 EC 20 E4 F0 F3 E3 EE E3 EE 20 F4 E0 E9 EB E0 20 3F"),
                true};
    case TPrompt::Exit:  // "...перед выходом ?"
        return {OpenFile, Hex("20 21") + Break + SaveIt + Hex("EF E5 F0 E5 E4 20 E2 FB F5 EE E4 EE EC 20 3F"), true};
    case TPrompt::New:  // "Открыт Новый файл !"
        return {Hex("CE F2 EA F0 FB F2 20 CD EE E2 FB E9 20 F4 E0 E9 EB 20 21") + Break + SaveIt + Break + BeforeCreating
                    + Hex("3F"),
                {}, false};
    case TPrompt::Old:  // "Открыт файл "
        return {Hex("CE F2 EA F0 FB F2 20 F4 E0 E9 EB 20"), Hex("20 21") + Break + SaveIt + Break + BeforeCreating + Hex("20 3F"),
                true};
    case TPrompt::None:
        break;
    }
    return {};
}

std::string ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

std::string ProgramBytes(const TMachineState& state)
{
    return {reinterpret_cast<const char*>(state.ProgMem), sizeof(state.ProgMem)};
}

std::string DefaultProgram()
{
    std::string bytes;
    for (int word = 0; word < 16; ++word)
        bytes += Hex("00 00 00 04 07 01 02 00");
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
    Default,        // the default program
    Loaded,         // state 1: the default program with word 0's D typed as 0101 and loaded
    FileA,          // state 2: the program read from A.rom
    FileAEdited,    // state 2: A's program with word 0's D typed as 1111 but not loaded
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

// A bench window whose current folder is a fresh temporary folder.
class DocumentCommandsTest : public WindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        QDir::setCurrent(Folder.path());
    }

    void TearDown() override { QDir::setCurrent(PreviousFolder); }

    QString Path(const char* name) const { return Folder.filePath(QString::fromUtf8(name)); }

    void Trigger(const char* action)
    {
        QAction* item = Form->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
    }

    // State 1: a typed program taken into the machine, no name chosen yet.
    void ReachLoaded()
    {
        Type(Cell(0, 0), "0101");
        Load();
        ASSERT_EQ(Form->FileState, 1);
    }

    // State 2: A.rom opened, word 0's D typed but not loaded, and A.rom overwritten on disk.
    void ReachBound()
    {
        WriteBytes(Path("A.rom"), ProgramA());
        Script->ChosenNames.push_back(Path("A.rom"));
        Trigger("mnuOpen");
        ASSERT_EQ(Form->FileState, 2);
        Type(Cell(0, 0), "1111");
        WriteBytes(Path("A.rom"), Overwritten);
    }

    std::string CaptionTail() const
    {
        const std::string caption = Cp(Form->windowTitle());
        const std::string prefix = Cp(Form->CaptionPrefix);
        EXPECT_EQ(caption.substr(0, prefix.size()), prefix);
        return caption.substr(std::min(prefix.size(), caption.size()));
    }

    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir Folder;
    const QString PreviousFolder = QDir::currentPath();
};

// One command in one state with one answer: the prompt, the file written, the state after.
struct TCase {
    int State;
    const char* Command;                   // a menu item, or "close" for the window's close button
    std::vector<TAnswer> Answers;          // to the prompt
    std::vector<const char*> Names;        // chosen in the file dialogs; nullptr cancels
    TPrompt Prompt;
    const char* Written;                   // the file whose bytes are checked, or nullptr
    TContent Content;
    int FileState;
    const char* Caption;                   // the name part the caption ends with; nullptr: as before
    bool Open;                             // the window is still open
};

using Y = std::vector<TAnswer>;
using N = std::vector<const char*>;
constexpr TAnswer Yes = TAnswer::Yes, No = TAnswer::No, Cancel = TAnswer::Cancel;
constexpr TContent Dflt = TContent::Default, Ld = TContent::Loaded, FA = TContent::FileA, FAE = TContent::FileAEdited;
const char* const Untitled = "\x01";  // marks the new document's name in the table

const std::vector<TCase> StateTable = {
    // State 0: nothing to save, no prompt.
    {0, "mnuNew", {}, {}, TPrompt::None, nullptr, Dflt, 0, Untitled, true},
    {0, "mnuOpen", {}, {"B.rom"}, TPrompt::None, nullptr, Dflt, 2, "B.rom", true},
    {0, "mnuOpen", {}, {"B"}, TPrompt::None, nullptr, Dflt, 2, "B.rom", true},
    {0, "mnuOpen", {}, {nullptr}, TPrompt::None, nullptr, Dflt, 0, nullptr, true},
    {0, "mnuSave", {}, {}, TPrompt::None, nullptr, Dflt, 0, nullptr, true},
    {0, "mnuSaveAs", {}, {"X.rom"}, TPrompt::None, "X.rom", Dflt, 2, "X.rom", true},
    {0, "mnuSaveAs", {}, {"X"}, TPrompt::None, "X.rom", Dflt, 2, "X.rom", true},
    {0, "mnuSaveAs", {}, {nullptr}, TPrompt::None, nullptr, Dflt, 0, nullptr, true},
    {0, "close", {}, {}, TPrompt::None, nullptr, Dflt, 0, nullptr, false},
    {0, "mnuClose", {}, {}, TPrompt::None, nullptr, Dflt, 0, nullptr, false},
    // State 1: loaded, never saved; a Yes answer asks for a name.
    {1, "mnuNew", Y{Yes}, {"X.rom"}, TPrompt::New, "X.rom", Ld, 0, Untitled, true},
    {1, "mnuNew", Y{Yes}, {nullptr}, TPrompt::New, nullptr, Ld, 1, nullptr, true},
    {1, "mnuNew", Y{No}, {}, TPrompt::New, nullptr, Ld, 0, Untitled, true},
    {1, "mnuNew", Y{Cancel}, {}, TPrompt::New, nullptr, Ld, 1, nullptr, true},
    {1, "mnuOpen", Y{Yes}, {"X.rom", "B.rom"}, TPrompt::Open, "X.rom", Ld, 2, "B.rom", true},
    {1, "mnuOpen", Y{Yes}, {"X.rom", nullptr}, TPrompt::Open, "X.rom", Ld, 2, nullptr, true},
    {1, "mnuOpen", Y{Yes}, {nullptr}, TPrompt::Open, nullptr, Ld, 1, nullptr, true},
    {1, "mnuOpen", Y{No}, {"B.rom"}, TPrompt::Open, nullptr, Ld, 2, "B.rom", true},
    {1, "mnuOpen", Y{Cancel}, {}, TPrompt::Open, nullptr, Ld, 1, nullptr, true},
    {1, "mnuSave", {}, {"X.rom"}, TPrompt::None, "X.rom", Ld, 2, "X.rom", true},
    {1, "mnuSave", {}, {nullptr}, TPrompt::None, nullptr, Ld, 1, nullptr, true},
    {1, "mnuSaveAs", {}, {"X.rom"}, TPrompt::None, "X.rom", Ld, 2, "X.rom", true},
    {1, "close", Y{Yes}, {"X.rom"}, TPrompt::Exit, "X.rom", Ld, 2, nullptr, false},
    {1, "close", Y{Yes}, {nullptr}, TPrompt::Exit, nullptr, Ld, 1, nullptr, true},
    {1, "close", Y{No}, {}, TPrompt::Exit, nullptr, Ld, 1, nullptr, false},
    {1, "mnuClose", Y{Cancel}, {}, TPrompt::Exit, nullptr, Ld, 1, nullptr, true},
    // State 2: bound to A.rom; a Yes answer writes the machine's program to it, New first
    // loads the panels.
    {2, "mnuNew", Y{Yes}, {}, TPrompt::Old, "A.rom", FAE, 0, Untitled, true},
    {2, "mnuNew", Y{No}, {}, TPrompt::Old, nullptr, FA, 0, Untitled, true},
    {2, "mnuNew", Y{Cancel}, {}, TPrompt::Old, nullptr, FA, 2, nullptr, true},
    {2, "mnuOpen", Y{Yes}, {"B.rom"}, TPrompt::Open, "A.rom", FA, 2, "B.rom", true},
    {2, "mnuOpen", Y{No}, {"B.rom"}, TPrompt::Open, nullptr, FA, 2, "B.rom", true},
    {2, "mnuOpen", Y{Cancel}, {}, TPrompt::Open, nullptr, FA, 2, nullptr, true},
    {2, "mnuSave", {}, {}, TPrompt::None, "A.rom", FA, 2, nullptr, true},
    {2, "mnuSaveAs", {}, {"X.rom"}, TPrompt::None, "X.rom", FAE, 2, "X.rom", true},
    {2, "close", Y{Yes}, {}, TPrompt::Exit, "A.rom", FA, 2, nullptr, false},
    {2, "close", Y{No}, {}, TPrompt::Exit, nullptr, FA, 2, nullptr, false},
    {2, "close", Y{Cancel}, {}, TPrompt::Exit, nullptr, FA, 2, nullptr, true},
};

void PrintTo(const TCase& row, std::ostream* out)
{
    *out << "state " << row.State << ", " << row.Command << ", " << row.Answers.size() << " answer(s), dialogs:";
    for (const char* name : row.Names)
        *out << ' ' << (name ? name : "cancel");
}

class StateTableTest : public DocumentCommandsTest, public testing::WithParamInterface<TCase> {};

TEST_P(StateTableTest, PromptFileStateAndCaption)
{
    const TCase& row = GetParam();
    WriteBytes(Path("B.rom"), DefaultProgram());
    if (row.State == 1)
        ReachLoaded();
    if (row.State == 2)
        ReachBound();
    const std::string nameBefore = row.State == 2 ? "A.rom" : BlankName;
    const std::string captionBefore = CaptionTail();
    QStringList filesAfter = Files();

    for (TAnswer answer : row.Answers)
        Script->Answers.push_back(answer);
    for (const char* name : row.Names)
        Script->ChosenNames.push_back(name ? std::optional<QString>(Path(name)) : std::nullopt);
    if (std::strcmp(row.Command, "close") == 0)
        Form->close();
    else
        Trigger(row.Command);

    EXPECT_EQ(Script->Errors, std::vector<QString>{});
    EXPECT_TRUE(Script->Answers.empty() && Script->ChosenNames.empty()) << "a prompt or dialog was not shown";
    if (row.Prompt == TPrompt::None) {
        EXPECT_TRUE(Script->Prompts.empty());
    } else {
        const TPromptBytes prompt = PromptBytes(row.Prompt);
        ASSERT_EQ(Script->Prompts.size(), 1u);
        EXPECT_EQ(Cp(Script->Prompts[0]), prompt.Before + (prompt.ShowsName ? nameBefore : "") + prompt.After);
    }

    if (row.Written) {
        EXPECT_EQ(ReadBytes(Path(row.Written)), ContentBytes(row.Content));
        if (!filesAfter.contains(row.Written))
            filesAfter.append(row.Written);
        filesAfter.sort();
    } else if (row.State == 2) {
        EXPECT_EQ(ReadBytes(Path("A.rom")), Overwritten);
    }
    EXPECT_EQ(Files(), filesAfter);

    EXPECT_EQ(Form->FileState, row.FileState);
    const std::string caption = !row.Caption ? captionBefore : row.Caption == Untitled ? UntitledName : row.Caption;
    EXPECT_EQ(CaptionTail(), caption);
    EXPECT_EQ(Form->isVisible(), row.Open);
    if (row.Caption == Untitled) {
        EXPECT_EQ(ProgramBytes(Form->Machine), DefaultProgram());
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentCommands, StateTableTest, testing::ValuesIn(StateTable));

TEST_F(DocumentCommandsTest, OpenShowsTheProgramAndKeepsDecodeLinesAndLoaded)
{
    ReachLoaded();
    Step();
    QStringList decodeLines;
    for (int i = 149; i <= 164; ++i)
        decodeLines << Edit(i)->text();
    WriteBytes(Path("A.rom"), ProgramA());
    Script->Answers.push_back(TAnswer::No);
    Script->ChosenNames.push_back(Path("A.rom"));

    Trigger("mnuOpen");

    EXPECT_EQ(ProgramBytes(Form->Machine), ProgramA());
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(Form->ProgEdits[i]->text(), TForm1::ByToStr(static_cast<Byte>(ProgramA()[i]))) << i;
    const std::string registers(reinterpret_cast<const char*>(&Form->Machine) + 128, sizeof(TMachineState) - 128);
    EXPECT_EQ(registers, std::string(sizeof(TMachineState) - 128, '\0'));
    for (int i = 149; i <= 164; ++i)
        EXPECT_EQ(Edit(i)->text(), decodeLines[i - 149]);
    EXPECT_TRUE(Form->Loaded);
}

// A failed read shows the error and leaves machine, panels, name, state and caption as they were.
TEST_F(DocumentCommandsTest, FailedOpenChangesNothing)
{
    struct TFailure {
        const char* Name;
        const char* Message;
    };
    const TFailure failures[] = {
        {"Short.rom", "Read beyond end of file."},
        {"Missing.rom", "File not found."},
    };
    WriteBytes(Path("Short.rom"), std::string(100, '\x01'));
    ReachLoaded();
    for (const TFailure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        const TMachineState machine = Form->Machine;
        QStringList panels;
        for (QLineEdit* edit : Form->ProgEdits)
            panels << edit->text();
        const QString fileName = Form->FileName;
        const QString caption = Form->windowTitle();
        Script->Answers.push_back(TAnswer::No);
        Script->ChosenNames.push_back(Path(failure.Name));
        Script->Errors.clear();

        Trigger("mnuOpen");

        EXPECT_EQ(Script->Errors, std::vector<QString>{failure.Message});
        EXPECT_EQ(std::memcmp(&machine, &Form->Machine, sizeof machine), 0);
        for (int i = 0; i < 128; ++i)
            EXPECT_EQ(Form->ProgEdits[i]->text(), panels[i]) << i;
        EXPECT_EQ(Form->FileName, fileName);
        EXPECT_EQ(Form->FileState, 1);
        EXPECT_EQ(Form->windowTitle(), caption);
    }
}

TEST_F(DocumentCommandsTest, SaveAsOverAReadOnlyFileIsRefused)
{
    ReachBound();
    WriteBytes(Path("X.rom"), "old");
    ASSERT_EQ(chmod(QFile::encodeName(Path("X.rom")).constData(), 0444), 0);
    const QString caption = Form->windowTitle();
    Script->ChosenNames.push_back(Path("X.rom"));

    Trigger("mnuSaveAs");

    EXPECT_EQ(Script->Errors, std::vector<QString>{"File access denied."});
    EXPECT_EQ(ReadBytes(Path("X.rom")), "old");
    EXPECT_EQ(Form->FileState, 2);
    EXPECT_EQ(Form->windowTitle(), caption);
}

// After New the document is named "Общий.rom": Save in state 1 writes it to the current folder.
TEST_F(DocumentCommandsTest, SaveAfterNewWritesTheUntitledFileHere)
{
    Trigger("mnuNew");
    ReachLoaded();

    Trigger("mnuSave");

    EXPECT_TRUE(Script->Opened.empty());
    EXPECT_EQ(ReadBytes(QString::fromStdU16String(DecodeCp1251(UntitledName))), ContentBytes(TContent::Loaded));
    EXPECT_EQ(Form->FileState, 1);
}

TEST_F(DocumentCommandsTest, DialogsStartInTheHomeFolder)
{
    for (int i = 0; i < 3; ++i)
        Script->ChosenNames.push_back(std::nullopt);

    Trigger("mnuOpen");
    Trigger("mnuSaveAs");
    Trigger("mnuReport");

    ASSERT_EQ(Script->Opened.size(), 3u);
    for (const TFileDialog& dialog : Script->Opened)
        EXPECT_EQ(dialog.InitialDir, QDir::homePath());
    EXPECT_EQ(Script->Opened[0].Kind, TFileDialog::TKind::Open);
    EXPECT_EQ(Script->Opened[2].DefaultExt, "txt");
    EXPECT_TRUE(Files().isEmpty());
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
    std::string report = entry(Hex("D0 E5 E4 E0 EA F2 EE F0 20 EE F2 F7 E5 F2 E0 20 E5 F9 E5 20 ED E5 20 E3 EE F2 EE E2 20") + "\r\n");
    for (int row = 0; row < 16; ++row)
        report += entry(std::string{char('0' + row / 10), char('0' + row % 10)} + " 00000000000001000111000100100000\r\n");
    return report + std::string(14 * 51, '\0');
}

TEST_F(DocumentCommandsTest, ReportOfTheDefaultProgram)
{
    Script->ChosenNames.push_back(Path("R"));

    Trigger("mnuReport");

    EXPECT_EQ(Script->Errors, std::vector<QString>{});
    const std::string report = ReadBytes(Path("R.txt"));
    EXPECT_EQ(report.size(), 1581u);
    EXPECT_EQ(report, DefaultReport());
    EXPECT_EQ(Form->ReportName, Path("R.txt"));
    EXPECT_EQ(Form->FileState, 0);
    EXPECT_FALSE(Form->Loaded);
}

TEST_F(DocumentCommandsTest, ReportCancelledOrWithABadFieldWritesNothing)
{
    Script->ChosenNames.push_back(std::nullopt);
    Trigger("mnuReport");
    EXPECT_EQ(Script->Errors, std::vector<QString>{});

    Type(Edit(46), "01x0");
    Script->ChosenNames.push_back(Path("R.txt"));
    Trigger("mnuReport");
    EXPECT_EQ(Script->Errors, std::vector<QString>{"'x' is not a valid integer value."});

    EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
