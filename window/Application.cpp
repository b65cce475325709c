#include "Application.h"

#include <QTemporaryFile>

namespace {

// The offscreen platform's one screen, in device pixels: a common laptop's 1366 x 768, where
// the whole window fits at a scale factor of 1 (Qt's own default screen, 800 x 600, is smaller).
constexpr QByteArrayView OffscreenScreen
    = R"({"screens": [{"name": "Offscreen", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})";

// The offscreen platform on that screen; its configuration file lasts as long as the program.
void ChooseOffscreen()
{
    static QTemporaryFile configuration;
    if (configuration.open() && configuration.write(OffscreenScreen.data(), OffscreenScreen.size()) > 0
        && configuration.flush())
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration.fileName()));
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, TPlatform platform)
{
    if (platform == TPlatform::OffscreenUnlessChosen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        ChooseOffscreen();
    auto application = std::make_unique<QApplication>(argc, argv);
    // The application title; set as the name, not the display name, which Qt would append to the caption.
    QApplication::setApplicationName(QStringLiteral("Ventrik"));
    // The desktop entry the window belongs to, for its icon in the desktop's task list.
    QApplication::setDesktopFileName(QStringLiteral(VENTRIK_APP_ID));
    return application;
}
