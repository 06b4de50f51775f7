/*
 * Starts and ends the benchmark process around a QApplication, and supplies the heap, mouse-move
 * and reference helpers the widget benchmarks share.
 */
#include "bench_support.h"

#include <VornType/vorntypes.h>

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

void BenchUseOffscreenPlatform() {
    // Only fills an unset variable, so a platform given in the environment still wins; it must run
    // before QApplication is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

t_WidgetBenchApp::t_WidgetBenchApp(int& argc, char** argv, t_UnitProc initialize, t_UnitProc finalize)
    : i_finalize(finalize) {
    BenchUseOffscreenPlatform();
    // QApplication takes argc by reference and strips the options it knows, so
    // benchmark::Initialize after it parses only what is left.
    i_app = std::make_unique<QApplication>(argc, argv);
    initialize();
    benchmark::Initialize(&argc, argv);
}

t_WidgetBenchApp::t_WidgetBenchApp(int& argc, char** argv)
    : t_WidgetBenchApp(argc, argv, &VornTypes::i_Initialization, &VornTypes::i_Finalization) {}

t_WidgetBenchApp::~t_WidgetBenchApp() {
    benchmark::Shutdown();
    i_finalize();
}

void t_WidgetBenchApp::Run(t_RatioPairs pairs) {
    t_RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

std::size_t HeapInUse() {
    // glibc's count of bytes handed out by malloc from its arenas.
    return mallinfo2().uordblks;
}

QMouseEvent BenchMoveEvent(int i) {
    // x runs 10..17 and repeats every eight moves, so each move differs from the one before.
    const QPointF p(10 + (i & 7), 10);
    return QMouseEvent(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

namespace {

class t_MoveCountWidget : public QWidget {
public:
    int heard = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++heard; }
};

} // namespace

void MoveMouseOverWidget(benchmark::State& state, const QRect& geometry) {
    t_MoveCountWidget widget;
    widget.setGeometry(geometry);
    widget.setMouseTracking(true);
    widget.show();
    int i = 0;
    for (auto _ : state) {
        QMouseEvent move = BenchMoveEvent(i++);
        QApplication::sendEvent(&widget, &move);
    }
    // One iteration sends one move, so the count must equal i.
    if (widget.heard != i) state.SkipWithError("a move was not heard");
}
