#pragma once
// The one start of the Qt application, for the program, its benchmarks, its tests and the
// guide's pictures: the platform, the application's name and its desktop entry.

#include <QApplication>
#include <memory>

enum class TPlatform {
    Host,                  // the platform Qt chooses
    OffscreenUnlessChosen  // offscreen on a screen of 1366 x 768, unless QT_QPA_PLATFORM names a platform
};

// argc and argv must outlive the application, as QApplication requires.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, TPlatform platform);
