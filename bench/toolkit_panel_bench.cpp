// Panels and canvases beside plain Qt doing the same work: a panel of 1,000 items of mixed kinds made,
// laid out and shown, beside as many equivalent Qt widgets in a QGridLayout; and a canvas repaint of
// 10,000 lines drawn with XDrawLine, beside the same lines drawn with QPainter into a widget's picture.
#include "bench_support.h"

#include <Ravlin/ravlin_toolkit.h>
#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/ravlinobject.h>
#include <VornType/vornwindow.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int itemCount = 1000;
constexpr int lineCount = 10000;

// Five kinds in turn, as a form mixes them.
void* NewItem(void* panel, int i) {
    switch (i % 5) {
    case 0: return xv_create(panel, PANEL_BUTTON, XV_LABEL, "Apply", 0);
    case 1: return xv_create(panel, PANEL_MESSAGE, XV_LABEL, "Name:", 0);
    case 2: return xv_create(panel, PANEL_TEXT, XV_LABEL, "Text", PANEL_VALUE_DISPLAY_LENGTH, 10, 0);
    case 3: return xv_create(panel, PANEL_NUMERIC_TEXT, XV_LABEL, "Count", 0);
    default: return xv_create(panel, PANEL_CHOICE, XV_LABEL, "On", PANEL_CHOICE_STRINGS, "yes", "no", nullptr, 0);
    }
}

void BM_PanelOf1000Items(benchmark::State& state) {
    for (auto _ : state) {
        void* frame = xv_create(nullptr, FRAME, XV_WIDTH, 1200, XV_HEIGHT, 800, 0);
        void* panel = xv_create(frame, PANEL, XV_X, 0, XV_Y, 0, XV_WIDTH, 1200, XV_HEIGHT, 800, 0);
        for (int i = 0; i < itemCount; ++i)
            NewItem(panel, i);
        xv_set(frame, XV_SHOW, 1, 0);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(xv_get(panel, PANEL_FIRST_ITEM));
        xv_destroy(frame);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PanelOf1000Items)->Unit(benchmark::kMillisecond);

// The same controls, each a label and a value widget where the toolkit item has them, in a grid.
void AddReferenceItem(QGridLayout* grid, QWidget* parent, int i) {
    const int row = i / 8, column = (i % 8) * 2;
    switch (i % 5) {
    case 0: grid->addWidget(new QPushButton(QStringLiteral("Apply"), parent), row, column); break;
    case 1: grid->addWidget(new QLabel(QStringLiteral("Name:"), parent), row, column); break;
    case 2:
        grid->addWidget(new QLabel(QStringLiteral("Text"), parent), row, column);
        grid->addWidget(new QLineEdit(parent), row, column + 1);
        break;
    case 3:
        grid->addWidget(new QLabel(QStringLiteral("Count"), parent), row, column);
        grid->addWidget(new QSpinBox(parent), row, column + 1);
        break;
    default: {
        grid->addWidget(new QLabel(QStringLiteral("On"), parent), row, column);
        auto* box = new QWidget(parent);
        auto* pair = new QHBoxLayout(box);
        pair->addWidget(new QCheckBox(QStringLiteral("yes"), box));
        pair->addWidget(new QCheckBox(QStringLiteral("no"), box));
        grid->addWidget(box, row, column + 1);
        break;
    }
    }
}

void BM_Reference_GridOf1000Widgets(benchmark::State& state) {
    for (auto _ : state) {
        auto* window = new QWidget;
        window->resize(1200, 800);
        auto* grid = new QGridLayout(window);
        for (int i = 0; i < itemCount; ++i)
            AddReferenceItem(grid, window, i);
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid->count());
        delete window;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Reference_GridOf1000Widgets)->Unit(benchmark::kMillisecond);

// The end points of the lines, the same on both sides.
std::vector<QLine> Lines() {
    std::vector<QLine> lines;
    lines.reserve(lineCount);
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % std::uint32_t(range));
    };
    for (int i = 0; i < lineCount; ++i)
        lines.emplace_back(next(600), next(400), next(600), next(400));
    return lines;
}

const std::vector<QLine>& TheLines() {
    static const std::vector<QLine> lines = Lines();
    return lines;
}

GC lineGC = nullptr;

void LinesRepaint(void*, void*, void*, void* drawable, void*) {
    if (!lineGC)
        lineGC = XCreateGC(nullptr, drawable, 0, nullptr);
    for (const QLine& line : TheLines())
        XDrawLine(nullptr, drawable, lineGC, line.x1(), line.y1(), line.x2(), line.y2());
}

void BM_CanvasRepaint10000Lines(benchmark::State& state) {
    void* frame = xv_create(nullptr, FRAME, XV_WIDTH, 600, XV_HEIGHT, 400, 0);
    void* canvas = xv_create(frame, CANVAS, XV_X, 0, XV_Y, 0, XV_WIDTH, 600, XV_HEIGHT, 400, CANVAS_X_PAINT_WINDOW,
                             1, CANVAS_REPAINT_PROC, &LinesRepaint, 0);
    xv_set(frame, XV_SHOW, 1, 0);
    QCoreApplication::processEvents();
    VornWindow* paint = static_cast<RavlinObject*>(canvas_paint_window(canvas))->Window();
    for (auto _ : state) {
        paint->DrawWindow(true);
        benchmark::DoNotOptimize(paint->Picture().constBits());
    }
    xv_destroy(frame);
    lineGC = nullptr;
    QCoreApplication::processEvents();
}
BENCHMARK(BM_CanvasRepaint10000Lines)->Unit(benchmark::kMillisecond);

// A widget that keeps its picture and draws the lines into it with QPainter, as the canvas does.
void BM_Reference_QPainter10000Lines(benchmark::State& state) {
    QWidget widget;
    widget.resize(600, 400);
    widget.show();
    QCoreApplication::processEvents();
    QImage picture(600, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        for (const QLine& line : TheLines())
            painter.drawLine(line);
        painter.end();
        widget.repaint();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_Reference_QPainter10000Lines)->Unit(benchmark::kMillisecond);

} // namespace

// Run as a toolkit program: the figures are taken inside xv_main_loop.
int main(int argc, char** argv) {
    BenchUseOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    xv_init(XV_INIT_ARGC_PTR_ARGV, &argc, argv, 0);
    ravlin::ravlin_Initialization();
    void* program = xv_create(nullptr, FRAME, 0);
    QTimer::singleShot(0, [program] {
        t_RatioReporter reporter({
            {"BM_PanelOf1000Items", "BM_Reference_GridOf1000Widgets"},
            {"BM_CanvasRepaint10000Lines", "BM_Reference_QPainter10000Lines"},
        });
        benchmark::RunSpecifiedBenchmarks(&reporter);
        xv_destroy(program); // ends the main loop
    });
    xv_main_loop(program);
    benchmark::Shutdown();
    ravlin::ravlin_Finalization();
}
