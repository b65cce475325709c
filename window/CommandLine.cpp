// The window's command line: at most one file, which the form opens after start-up.

#include "CommandLine.h"

namespace {

const QString Usage = QStringLiteral("usage: ventrik [FILE.rom]");

// An argument as it goes into the one-line message: control characters as \xNN.
QString Printable(const QString& argument)
{
    QString text;
    for (const QChar c : argument) {
        if (c.category() == QChar::Other_Control)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

TStartArguments UsageError(const QString& reason)
{
    return {{}, QStringLiteral("ventrik: %1 (%2)").arg(reason, Usage)};
}

}  // namespace

TStartArguments ParseStartArguments(const QStringList& arguments)
{
    TStartArguments start;
    bool optionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnd && argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && argument.startsWith(u'-'))
            return UsageError(QStringLiteral("unknown option ") + Printable(argument));
        if (argument.isEmpty())
            return UsageError(QStringLiteral("empty file name"));
        if (!start.FileName.isEmpty())
            return UsageError(QStringLiteral("more than one file given"));
        start.FileName = argument;
    }
    return start;
}
