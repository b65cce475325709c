/*
 * Builds the Qt application from the command line, then either prints an argument error and exits
 * with UsageStatus, or shows the bench window, opens the given file and runs the event loop.
 */
#include <iostream>

#include "Application.h"
#include "BenchWindow.h"
#include "CommandLine.h"
#include "HostText.h"
#include "QtModalDialogs.h"

int main(int argc, char* argv[])
{
    TCommandLine commandLine(argc, argv);
    // The application object is created before any window and stays alive until main returns,
    // because the unique_ptr lives in this scope.
    const std::unique_ptr<QApplication> application
        = StartApplication(commandLine.QtArgc, commandLine.QtArgv(), TPlatform::Host);
    const TStartArguments start = ParseStartArguments(commandLine.Arguments());
    if (!start.Error.isEmpty()) {
        std::cerr << start.Error.toLocal8Bit().constData() << '\n';
        return UsageStatus;
    }
    ChooseBenchLanguage(start.Language);
    QtModalDialogs dialogs;
    TBenchWindow Form1(dialogs);
    Form1.show();
    Form1.Form.OpenGivenFile(Utf16(start.FileName));
    return QApplication::exec();
}
