#pragma once
// What the window's benchmarks share: a count of the paint events a widget (or, installed on the
// application, every widget) receives, so that a click is timed to the end of its repaint; and
// the benchmarks' main, run in the one Qt application, offscreen unless a platform is chosen.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <benchmark/benchmark.h>
#include <memory>

#include "Application.h"

class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

inline int RunWindowBenchmarks(int argc, char** argv)
{
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv, TPlatform::OffscreenUnlessChosen);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
