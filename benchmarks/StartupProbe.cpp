// The start-up probe: shows either a bare QMainWindow or the bench window, built alike and
// started alike, and as soon as the window is exposed prints the monotonic clock in
// nanoseconds and the peak resident memory in kilobytes, then exits.
//   startup_probe bare | ventrik

#include <sys/resource.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Application.h"
#include "BenchWindow.h"
#include "QtModalDialogs.h"

namespace {

int ShowAndReport(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec, usage.ru_maxrss);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool bare = argc == 2 && std::strcmp(argv[1], "bare") == 0;
    if (!bare && !(argc == 2 && std::strcmp(argv[1], "ventrik") == 0)) {
        std::fprintf(stderr, "usage: startup_probe bare|ventrik\n");
        return 2;
    }
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv, TPlatform::OffscreenUnlessChosen);
    if (bare) {
        QMainWindow window;
        window.resize(793, 711);
        return ShowAndReport(window);
    }
    QtModalDialogs dialogs;
    TBenchWindow Form1(dialogs);
    return ShowAndReport(Form1);
}
