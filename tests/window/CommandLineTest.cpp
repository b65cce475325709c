// The window's command line: what the arguments mean, the usage errors of the real program
// after Qt took its own options, and a named file opened after start-up.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

#include "CommandLine.h"
#include "WindowFixture.h"

namespace {

struct TArgumentsCase {
    QStringList Arguments;  // after the program's name
    QString FileName;
    QString Error;
};

const QString Usage = QStringLiteral(" (usage: ventrik [FILE.rom])");

const TArgumentsCase ArgumentsCases[] = {
    {{}, {}, {}},
    {{"lab/a.rom"}, "lab/a.rom", {}},
    {{"--", "-a.rom"}, "-a.rom", {}},
    {{"--", "--"}, "--", {}},
    {{"a.rom", "b.rom"}, {}, "ventrik: more than one file given" + Usage},
    {{"-x"}, {}, "ventrik: unknown option -x" + Usage},
    {{"a.rom", "--help"}, {}, "ventrik: unknown option --help" + Usage},
    {{"-"}, {}, "ventrik: unknown option -" + Usage},
    {{"-a\nb\x7f"}, {}, "ventrik: unknown option -a\\x0ab\\x7f" + Usage},
    {{""}, {}, "ventrik: empty file name" + Usage},
    {{"--", "a.rom", "-b.rom"}, {}, "ventrik: more than one file given" + Usage},
};

TEST(CommandLine, ArgumentsNameAtMostOneFile)
{
    for (const TArgumentsCase& c : ArgumentsCases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const TStartArguments start = ParseStartArguments(QStringList{"ventrik"} + c.Arguments);
        EXPECT_EQ(start.FileName, c.FileName);
        EXPECT_EQ(start.Error, c.Error);
    }
}

// The program itself, with Qt's -platform before arguments it refuses: Qt takes its option, the
// refusal is the one line on stderr and the status is 2, with no window in between.
TEST(CommandLine, ProgramRefusesBadArgumentsAfterQtTookItsOwn)
{
    struct TRefusal {
        QStringList Arguments;
        QString Line;
    };
    const TRefusal refusals[] = {
        {{"-platform", "offscreen", "-x"}, "ventrik: unknown option -x" + Usage},
        {{"-platform", "offscreen", "a.rom", "b.rom"}, "ventrik: more than one file given" + Usage},
    };
    QTemporaryDir runtime;  // Qt's runtime folder, so that it has nothing to warn about
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const TRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.Arguments.join(u' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VENTRIK_WINDOW_PROGRAM), refusal.Arguments);
        ASSERT_TRUE(program.waitForFinished(-1));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), refusal.Line + u'\n');
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

// A started window and a folder for the files it is given.
class GivenFileTest : public WindowFixture {
protected:
    QString WriteFile(const char* name, const QByteArray& bytes) const
    {
        const QString path = Folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    QStringList Panels() const
    {
        QStringList texts;
        for (QLineEdit* edit : Form->ProgEdits)
            texts << edit->text();
        return texts;
    }

    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    QTemporaryDir Folder;
};

TEST_F(GivenFileTest, FileIsOpenedAsOpenDoes)
{
    QByteArray program(128, '\0');
    for (int i = 0; i < program.size(); ++i)
        program[i] = static_cast<char>((i * 5 + 1) & 0x0F);
    const QString path = WriteFile("Lab1.rom", program + QByteArray("beyond the record"));

    Form->OpenGivenFile(path);

    EXPECT_TRUE(Script->Errors.empty());
    EXPECT_TRUE(Script->Prompts.empty());
    EXPECT_TRUE(Script->Opened.empty());
    EXPECT_EQ(Form->windowTitle(), Form->CaptionPrefix + "Lab1.rom");
    EXPECT_EQ(Form->FileName, path);
    EXPECT_EQ(Form->FileState, TForm1::BoundToFile);
    EXPECT_TRUE(Form->NameChosen);
    EXPECT_EQ(std::memcmp(Form->Machine.ProgMem, program.constData(), 128), 0);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(Form->ProgEdits[i]->text(), TForm1::ByToStr(static_cast<Byte>(program[i]))) << i;
}

// A file that cannot be read shows its error; no file at all shows nothing. Either way the
// window stays as it started.
TEST_F(GivenFileTest, UnreadableOrNoFileKeepsTheStartUpState)
{
    struct TCase {
        const char* Name;  // nullptr: no file given
        std::vector<QString> Errors;
    };
    const TCase cases[] = {
        {"Short.rom", {"Read beyond end of file."}},
        {"Missing.rom", {"File not found."}},
        {nullptr, {}},
    };
    WriteFile("Short.rom", QByteArray(127, '\x05'));
    const TMachineState machine = Form->Machine;
    const QStringList panels = Panels();
    const QString caption = Form->windowTitle();
    const QString fileName = Form->FileName;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name ? c.Name : "no file");
        Script->Errors.clear();

        Form->OpenGivenFile(c.Name ? Folder.filePath(QString::fromUtf8(c.Name)) : QString());

        EXPECT_EQ(Script->Errors, c.Errors);
        EXPECT_EQ(std::memcmp(&Form->Machine, &machine, sizeof machine), 0);
        EXPECT_EQ(Panels(), panels);
        EXPECT_EQ(Form->windowTitle(), caption);
        EXPECT_EQ(Form->FileName, fileName);
        EXPECT_EQ(Form->FileState, TForm1::NothingToSave);
        EXPECT_FALSE(Form->NameChosen);
    }
}

}  // namespace
