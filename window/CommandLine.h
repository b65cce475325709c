#pragma once
// The window's command line, as left once QApplication took Qt's own options (-platform ...):
//   ventrik [--] [FILE.rom]
// The file is opened as Open opens the one its dialog chose.

#include <QString>
#include <QStringList>

struct TStartArguments {
    QString FileName;  // the file to open; empty: none
    QString Error;     // a usage error, one line for stderr; empty when the arguments are sound
};

// The arguments with the program's name first, as QCoreApplication::arguments() gives them.
TStartArguments ParseStartArguments(const QStringList& arguments);

// The exit status after a usage error, before any window shows.
inline constexpr int UsageStatus = 2;
