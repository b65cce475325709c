// The window's command line: what the arguments mean, and the usage errors of the real program
// after Qt took its own options. The form opens the named file (tests/form).

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CommandLine.h"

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

}  // namespace
