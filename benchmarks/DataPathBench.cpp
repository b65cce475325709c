// The picture of the data path after a step, offscreen: the marks worked out from the step's
// description and the whole picture painted into an image, as the window paints it; and the
// same through the window, from the click on "Выполнить команды" to the end of the picture's
// repaint.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "DataPathWindow.h"
#include "QtModalDialogs.h"
#include "WindowBench.h"

namespace {

// A call through RON(A) and RQ with a shift of the pair: most of the picture lit.
TMachineState BusyRecord()
{
    TMachineState state{};
    state.ProgMem[0] = {5, 2, 1, 0x01, 0x00, 0x04, 5, 3};
    for (Byte i = 0; i < 16; ++i)
        state.RON[i] = i;
    state.RQ = 9;
    return state;
}

void PaintAfterStep(benchmark::State& bench)
{
    QImage image(PathWidth, PathHeight, QImage::Format_ARGB32_Premultiplied);
    const TMachineState before = BusyRecord();
    for (auto _ : bench) {
        TMachineState after = before;
        const TStepDescription step = DescribeStep(before);
        StepMachine(after);
        const TPathMarks marks = StepPath(step, after);
        QPainter painter(&image);
        PaintPath(painter, marks, TLanguage::Russian);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void StepClickWithPicture(benchmark::State& bench)
{
    QtModalDialogs dialogs;
    TBenchWindow form(dialogs);
    form.show();
    form.Form.Click("mnuDataPath");
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(form.PathWindow))
        bench.SkipWithError("the windows were not exposed");
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Button5"));
    TPaintCounter counter;
    form.PathWindow->View->installEventFilter(&counter);
    QTest::mouseClick(button, Qt::LeftButton);  // the first press also takes the panels in
    QApplication::processEvents();
    for (auto _ : bench) {
        const int before = counter.Paints;
        QTest::mouseClick(button, Qt::LeftButton);
        while (counter.Paints == before)
            QApplication::processEvents(QEventLoop::AllEvents);
    }
}

}  // namespace

BENCHMARK(PaintAfterStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(StepClickWithPicture)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(200)->ReportAggregatesOnly();

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
