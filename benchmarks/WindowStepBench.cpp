// One press of "Выполнить команды" on the offscreen platform, from the click to the end of the
// repaint it causes: the step, the marker, every panel field rewritten and repainted.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "QtModalDialogs.h"
#include "WindowBench.h"

namespace {

void StepClick(benchmark::State& bench)
{
    QtModalDialogs dialogs;
    TBenchWindow form(dialogs);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        bench.SkipWithError("the window was not exposed");
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Button5"));
    TPaintCounter counter;
    QApplication::instance()->installEventFilter(&counter);
    QTest::mouseClick(button, Qt::LeftButton);  // the first press also takes the panels in
    QApplication::processEvents();
    for (auto _ : bench) {
        const int before = counter.Paints;
        QTest::mouseClick(button, Qt::LeftButton);
        while (counter.Paints == before)
            QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::processEvents();
    }
    QApplication::instance()->removeEventFilter(&counter);
}

}  // namespace

BENCHMARK(StepClick)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(200)->ReportAggregatesOnly();

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
