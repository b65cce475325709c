#pragma once
// The window's command line:
//   ventrik [Qt's options] [--lang en|ru] [--] [FILE.rom]
// Qt takes its own options (-platform ...) from the arguments before "--" alone. --lang (or
// --lang=CODE) chooses the bench's language for this run; Russian without it. The file is
// opened as Open opens the one its dialog chose, by the bytes the system gave for its name.

#include <QString>

#include <string>
#include <vector>

#include "Catalogue.h"

// The arguments split for QApplication: QtArgc and QtArgv (for it to take its options from, as
// long as it lives) hold those before the first "--"; Arguments gives, once it has taken them,
// what is left and everything from "--" on.
class TCommandLine {
public:
    TCommandLine(int argc, char** argv);
    TCommandLine(const TCommandLine&) = delete;
    TCommandLine& operator=(const TCommandLine&) = delete;

    int QtArgc;
    char** QtArgv() { return Qt.data(); }

    // The program's name first, as the system gave every argument.
    std::vector<std::string> Arguments() const;

private:
    std::vector<char*> Qt;  // ended by a null pointer, as argv is
    std::vector<std::string> AfterEnd;
};

struct TStartArguments {
    TLanguage Language = TLanguage::Russian;
    std::string FileName;  // the file to open, its name's bytes; empty: none
    QString Error;         // a usage error, one line for stderr; empty when the arguments are sound
};

// The arguments with the program's name first, as TCommandLine::Arguments gives them.
TStartArguments ParseStartArguments(const std::vector<std::string>& arguments);

// The exit status after a usage error, before any window shows.
inline constexpr int UsageStatus = 2;
