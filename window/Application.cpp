#include "Application.h"

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, TPlatform platform)
{
    if (platform == TPlatform::OffscreenUnlessChosen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QApplication>(argc, argv);
    // The application title; set as the name, not the display name, which Qt would append to the caption.
    QApplication::setApplicationName(QStringLiteral("Ventrik"));
    // The desktop entry the window belongs to, for its icon in the desktop's task list.
    QApplication::setDesktopFileName(QStringLiteral(VENTRIK_APP_ID));
    return application;
}
