#include <QApplication>

#include "QtModalDialogs.h"
#include "TForm1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The application title; set as the name, not the display name, which Qt would append to the caption.
    QApplication::setApplicationName(QStringLiteral("Ventrik"));
    TForm1 Form1(std::make_unique<QtModalDialogs>());
    Form1.show();
    return application.exec();
}
