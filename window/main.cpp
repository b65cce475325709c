#include <QApplication>

#include "BenchWindow.h"
#include "QtModalDialogs.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The application title; set as the name, not the display name, which Qt would append to the caption.
    QApplication::setApplicationName(QStringLiteral("Ventrik"));
    QtModalDialogs dialogs;
    TBenchWindow Form1(dialogs);
    Form1.show();
    return application.exec();
}
