// The window's command line: what the arguments mean, what Qt is given, a name taken as the
// system's bytes, and the usage errors of the real program after Qt took its own options. The
// form opens the named file (tests/form).

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "HostText.h"
#include "WindowFixture.h"

namespace {

struct TArgumentsCase {
    std::vector<std::string> Arguments;  // after the program's name
    std::string FileName;
    QString Error;
    TLanguage Language = TLanguage::Russian;
};

const QString Usage = QStringLiteral(" (usage: ventrik [--lang en|ru] [FILE.rom])");

const TArgumentsCase ArgumentsCases[] = {
    {{}, {}, {}},
    {{"lab/a.rom"}, "lab/a.rom", {}},
    {{"latin\xe9.rom"}, "latin\xe9.rom", {}},  // a name that is not UTF-8, as the system gave it
    {{"--", "-a.rom"}, "-a.rom", {}},
    {{"--", "--"}, "--", {}},
    {{"a.rom", "b.rom"}, {}, "ventrik: more than one file given" + Usage},
    {{"-x"}, {}, "ventrik: unknown option -x" + Usage},
    {{"a.rom", "--help"}, {}, "ventrik: unknown option --help" + Usage},
    {{"-"}, {}, "ventrik: unknown option -" + Usage},
    {{"-a\nb\x7f"}, {}, "ventrik: unknown option -a\\x0ab\\x7f" + Usage},
    {{""}, {}, "ventrik: empty file name" + Usage},
    {{"--", "a.rom", "-b.rom"}, {}, "ventrik: more than one file given" + Usage},
    {{"--lang", "en"}, {}, {}, TLanguage::English},
    {{"--lang=en", "a.rom"}, "a.rom", {}, TLanguage::English},
    {{"a.rom", "--lang", "ru"}, "a.rom", {}, TLanguage::Russian},
    {{"--lang", "en", "--lang", "ru"}, {}, {}, TLanguage::Russian},  // the last one counts
    {{"--", "--lang", "en"}, {}, "ventrik: more than one file given" + Usage},
    {{"--lang", "de"}, {}, "ventrik: unknown language de" + Usage},
    {{"--lang=EN"}, {}, "ventrik: unknown language EN" + Usage},
    {{"--lang="}, {}, "ventrik: unknown language " + Usage},
    {{"--lang"}, {}, "ventrik: --lang needs a language" + Usage},
    {{"--language=en"}, {}, "ventrik: unknown option --language=en" + Usage},
};

TEST(CommandLine, ArgumentsChooseTheLanguageAndNameAtMostOneFile)
{
    for (const TArgumentsCase& c : ArgumentsCases) {
        SCOPED_TRACE(testing::PrintToString(c.Arguments));
        std::vector<std::string> arguments = {"ventrik"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const TStartArguments start = ParseStartArguments(arguments);
        EXPECT_EQ(start.FileName, c.FileName);
        EXPECT_EQ(start.Error, c.Error);
        if (c.Error.isEmpty()) {
            EXPECT_EQ(start.Language, c.Language);
        }
    }
}

// Qt is given only what comes before the first "--"; everything from there on stays the
// program's.
TEST(CommandLine, QtSeesNothingAfterTheEndOfOptions)
{
    const struct {
        std::vector<std::string> Argv;
        int QtArgc;
    } cases[] = {
        {{"ventrik", "-platform", "offscreen", "--", "-reverse"}, 3},
        {{"ventrik", "a.rom"}, 2},
        {{"ventrik", "--", "--", "-style"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Argv));
        std::vector<char*> argv;
        for (const std::string& argument : c.Argv)
            argv.push_back(const_cast<char*>(argument.c_str()));
        TCommandLine commandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(commandLine.QtArgc, c.QtArgc);
        EXPECT_EQ(commandLine.QtArgv()[c.QtArgc], nullptr);
        EXPECT_EQ(commandLine.Arguments(), c.Argv);
    }
}

class GivenName : public WindowFixture {};

// The bytes the system gave name the file, whatever they are: a Latin-1 name opens.
TEST_F(GivenName, NameThatIsNotUtf8Opens)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string name = QFile::encodeName(folder.path()).toStdString() + "/latin\xe9.rom";
    std::ofstream(name, std::ios::binary) << std::string(128, '\x05');
    std::vector<char*> argv = {const_cast<char*>("ventrik"), const_cast<char*>(name.c_str())};
    const TCommandLine commandLine(static_cast<int>(argv.size()), argv.data());

    const TStartArguments start = ParseStartArguments(commandLine.Arguments());
    Window->Form.OpenGivenFile(Utf16(start.FileName));

    EXPECT_TRUE(Script.Errors.empty());
    EXPECT_EQ(Window->Form.Machine.ProgMem[15].AR, 0x05);
    EXPECT_EQ(Utf8(Window->Form.FileName), name);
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
        {{"-platform", "offscreen", "--lang", "xx"}, "ventrik: unknown language xx" + Usage},
        {{"-platform", "offscreen", "a.rom", "b.rom"}, "ventrik: more than one file given" + Usage},
        // After "--" an option of Qt's is a file name.
        {{"-platform", "offscreen", "--", "-reverse", "b.rom"}, "ventrik: more than one file given" + Usage},
    };
    constexpr int ProgramTimeoutMs = 30000;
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
        // A program that took a wrong argument would open its window and not end by itself.
        if (!program.waitForFinished(ProgramTimeoutMs)) {
            program.kill();
            program.waitForFinished(-1);
            ADD_FAILURE() << "the program did not end";
            continue;
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), refusal.Line + u'\n');
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

}  // namespace
