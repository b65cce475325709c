// The window's command line: the bench's language, and at most one file, which the form opens
// after start-up.

#include "CommandLine.h"

#include <QFile>

#include <algorithm>
#include <string_view>

namespace {

const QString Usage = QStringLiteral("usage: ventrik [--lang en|ru] [FILE.rom]");
constexpr std::string_view OptionsEnd = "--";
constexpr std::string_view LanguageOption = "--lang";
constexpr std::string_view LanguageAssigned = "--lang=";

// An argument as it goes into the one-line message: control characters as \xNN.
QString Printable(const std::string& argument)
{
    // The bytes are decoded the way file names are, and a control character such as a tab becomes
    // \x09, which keeps the message on one line.
    QString text;
    for (const QChar c : QFile::decodeName(QByteArray::fromStdString(argument))) {
        if (c.category() == QChar::Other_Control)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

TStartArguments UsageError(const QString& reason)
{
    TStartArguments start;
    // Language and FileName keep their defaults. The line reads, for example, "ventrik: empty file
    // name (usage: ventrik ...)".
    start.Error = QStringLiteral("ventrik: %1 (%2)").arg(reason, Usage);
    return start;
}

}  // namespace

TCommandLine::TCommandLine(int argc, char** argv)
{
    // The first argument equal to "--" splits the line. Without one, end is argv + argc, so Qt
    // gets every argument and AfterEnd stays empty.
    char** const end = std::find(argv, argv + argc, OptionsEnd);
    Qt.assign(argv, end);
    Qt.push_back(nullptr);
    // Arguments reads only the first QtArgc entries of Qt. Once QApplication has removed its own
    // options and lowered the count, only what it left is seen.
    QtArgc = static_cast<int>(end - argv);
    // AfterEnd keeps "--" itself, so the parser still knows where the options end.
    AfterEnd.assign(end, argv + argc);
}

std::vector<std::string> TCommandLine::Arguments() const
{
    std::vector<std::string> arguments(Qt.begin(), Qt.begin() + QtArgc);
    arguments.insert(arguments.end(), AfterEnd.begin(), AfterEnd.end());
    return arguments;
}

TStartArguments ParseStartArguments(const std::vector<std::string>& arguments)
{
    TStartArguments start;
    bool optionsEnd = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnd && argument == OptionsEnd) {
            optionsEnd = true;
            continue;
        }
        // A later --lang overrides an earlier one. "--lang en" consumes the next argument, while
        // "--lang=ru" takes the text after the "=".
        if (!optionsEnd && (argument == LanguageOption || argument.starts_with(LanguageAssigned))) {
            // "--lang CODE" or "--lang=CODE"
            if (argument == LanguageOption && ++i == arguments.size())
                return UsageError(QStringLiteral("--lang needs a language"));
            const std::string code
                = argument == LanguageOption ? arguments[i] : argument.substr(LanguageAssigned.size());
            const std::optional<TLanguage> language = LanguageOfCode(code);
            if (!language)
                return UsageError(QStringLiteral("unknown language ") + Printable(code));
            start.Language = *language;
            continue;
        }
        // After "--", an argument such as "-x", or a second "--", is taken as a file name.
        if (!optionsEnd && argument.starts_with('-'))
            return UsageError(QStringLiteral("unknown option ") + Printable(argument));
        if (argument.empty())
            return UsageError(QStringLiteral("empty file name"));
        // A second file is refused even when it repeats the first name.
        if (!start.FileName.empty())
            return UsageError(QStringLiteral("more than one file given"));
        start.FileName = argument;
    }
    return start;
}
