#include <QApplication>
#include <iostream>

#include "BenchWindow.h"
#include "CommandLine.h"
#include "HostText.h"
#include "QtModalDialogs.h"

int main(int argc, char* argv[])
{
    TCommandLine commandLine(argc, argv);
    QApplication application(commandLine.QtArgc, commandLine.QtArgv());
    // The application title; set as the name, not the display name, which Qt would append to the caption.
    QApplication::setApplicationName(QStringLiteral("Ventrik"));
    // The desktop entry the window belongs to, for its icon in the desktop's task list.
    QApplication::setDesktopFileName(QStringLiteral(VENTRIK_APP_ID));
    const TStartArguments start = ParseStartArguments(commandLine.Arguments());
    if (!start.Error.isEmpty()) {
        std::cerr << start.Error.toLocal8Bit().constData() << '\n';
        return UsageStatus;
    }
    QtModalDialogs dialogs;
    TBenchWindow Form1(dialogs);
    Form1.show();
    Form1.Form.OpenGivenFile(Utf16(start.FileName));
    return application.exec();
}
