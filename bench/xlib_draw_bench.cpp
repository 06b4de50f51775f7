// The Xlib drawing workload into a 1024 x 768 pixmap and into a 1024 x 768 window: 100,000 lines with
// a colour change per line, 100,000 filled 10 x 10 rectangles, 20,000 strings of 12 characters, 10,000
// copies of 64 x 64. Each phase beside bare QPainter on a QImage (one painter for the whole phase) and
// beside Xlib on Xvfb.
#include "ratio_reporter.h"
#include <Ravlin/ravlin_xlib.h>
#include "xlib_draw_reference.h"

#include <VornType/vorntypes.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <utility>

namespace {

// Each count is the number of calls made per iteration in that phase.
constexpr int lineCount = 100000, rectCount = 100000, stringCount = 20000, copyCount = 10000;

unsigned long ColorOf(int i) {
    // The product wraps in unsigned arithmetic and keeps only the low 24 bits as 0xRRGGBB. i = 0
    // gives 0, and i = 1 gives 0x3779B1.
    return static_cast<unsigned long>(i * 2654435761U) & 0xFFFFFF;
}

struct t_PixmapLayer {
    // Members are built in declaration order, so the pixmap exists before the GC made on it.
    Pixmap drawable = XCreatePixmap(nullptr, nullptr, 1024, 768, 24);
    GC gc = XCreateGC(nullptr, drawable, 0, nullptr);
    ~t_PixmapLayer() { XFreePixmap(nullptr, drawable); }
};

// A shown framework window: the phases draw into its surface.
struct t_WindowLayer {
    // The window comes first: the drawable is allocated from it, and the GC from the drawable.
    VornWindow* window = NewWindow();
    Drawable drawable = xlib_AllocateGDIObject(1, window);
    GC gc = XCreateGC(nullptr, drawable, 0, nullptr);
    ~t_WindowLayer() {
        QCoreApplication::processEvents(); // the drawing is flushed and shown
        // The drawable is freed before the window it was allocated from.
        xlib_FreeGDIObject(drawable);
        window->Free();
    }
    static VornWindow* NewWindow() {
        auto* window = static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(nullptr));
        window->SetBorderStyle(0);
        window->SetRect(QRect(0, 0, 1024, 768));
        window->SetVisible(true);
        // Handles the pending show events, so the window is on screen before any phase draws.
        QCoreApplication::processEvents();
        return window;
    }
};

template <class Layer> void LayerLines(benchmark::State& state) {
    Layer layer;
    for (auto _ : state)
        for (int i = 0; i < lineCount; ++i) {
            // The colour changes on every line, so each line also pays for a foreground change.
            XSetForeground(nullptr, layer.gc, ColorOf(i));
            // The modulos keep both ends inside 1024 x 768. For i = 200 the line runs from (200,
            // 632) to (552, 600).
            XDrawLine(nullptr, layer.drawable, layer.gc, i % 1024, (i * 7) % 768, (i * 13) % 1024, (i * 3) % 768);
        }
}

void BM_QPainter_Lines(benchmark::State& state) {
    QImage image(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        // One painter per iteration covers the whole phase.
        QPainter painter(&image);
        for (int i = 0; i < lineCount; ++i) {
            // fromRgb ignores the alpha byte, so every pen is opaque.
            painter.setPen(QColor::fromRgb(static_cast<QRgb>(ColorOf(i))));
            painter.drawLine(i % 1024, (i * 7) % 768, (i * 13) % 1024, (i * 3) % 768);
        }
    }
}
BENCHMARK(BM_QPainter_Lines)->Unit(benchmark::kMillisecond);

template <class Layer> void LayerRectangles(benchmark::State& state) {
    Layer layer;
    for (auto _ : state)
        for (int i = 0; i < rectCount; ++i)
            XFillRectangle(nullptr, layer.drawable, layer.gc, (i * 11) % 1014, (i * 5) % 758, 10, 10);
}

void BM_QPainter_Rectangles(benchmark::State& state) {
    QImage image(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < rectCount; ++i)
            painter.fillRect((i * 11) % 1014, (i * 5) % 758, 10, 10, Qt::black);
    }
}
BENCHMARK(BM_QPainter_Rectangles)->Unit(benchmark::kMillisecond);

template <class Layer> void LayerStrings(benchmark::State& state) {
    Layer layer;
    for (auto _ : state)
        for (int i = 0; i < stringCount; ++i)
            XDrawString(nullptr, layer.drawable, layer.gc, (i * 37) % 900, 20 + (i * 17) % 740, "Hello, world", 12);
}

void BM_QPainter_Strings(benchmark::State& state) {
    QImage image(1024, 768, QImage::Format_RGB32);
    const QString text = QStringLiteral("Hello, world");
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < stringCount; ++i)
            painter.drawText((i * 37) % 900, 20 + (i * 17) % 740, text);
    }
}
BENCHMARK(BM_QPainter_Strings)->Unit(benchmark::kMillisecond);

template <class Layer> void LayerCopies(benchmark::State& state) {
    Layer layer;
    for (auto _ : state)
        for (int i = 0; i < copyCount; ++i)
            XCopyArea(nullptr, layer.drawable, layer.drawable, layer.gc, (i * 31) % 960, (i * 19) % 704, 64, 64,
                      (i * 23) % 960, (i * 29) % 704);
}

void BM_QPainter_Copies(benchmark::State& state) {
    QImage image(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < copyCount; ++i)
            painter.drawImage(QPoint((i * 23) % 960, (i * 29) % 704), image,
                              QRect((i * 31) % 960, (i * 19) % 704, 64, 64));
    }
}
BENCHMARK(BM_QPainter_Copies)->Unit(benchmark::kMillisecond);

// Runs the Xlib reference phase with the same count the other two use.
template <void (*Phase)(int)> void Xlib(benchmark::State& state, int count) {
    for (auto _ : state)
        Phase(count);
}

void BM_Xlib_Lines(benchmark::State& state) { Xlib<xlib_reference::Lines>(state, lineCount); }
void BM_Xlib_Rectangles(benchmark::State& state) { Xlib<xlib_reference::Rectangles>(state, rectCount); }
void BM_Xlib_Strings(benchmark::State& state) { Xlib<xlib_reference::Strings>(state, stringCount); }
void BM_Xlib_Copies(benchmark::State& state) { Xlib<xlib_reference::Copies>(state, copyCount); }

// The layer's phases, into the pixmap and into the window.
template <class Layer> void RegisterLayer(const char* prefix) {
    // The same phase templates serve both layers. Names are prefix plus phase, such as
    // "BM_Layer_Lines".
    const std::pair<const char*, void (*)(benchmark::State&)> phases[] = {{"Lines", LayerLines<Layer>},
                                                                          {"Rectangles", LayerRectangles<Layer>},
                                                                          {"Strings", LayerStrings<Layer>},
                                                                          {"Copies", LayerCopies<Layer>}};
    for (const auto& [phase, run] : phases)
        benchmark::RegisterBenchmark((std::string(prefix) + phase).c_str(), run)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    // Qt gets only the program name. The command line is left untouched for benchmark::Initialize.
    int qtArgc = 1;
    char name[16] = "xlib_draw_bench";
    char* qtArgv[2] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(qtArgc, qtArgv);
    VornTypes::i_Initialization();
    xlib_InitGDI();
    RegisterLayer<t_PixmapLayer>("BM_Layer_");
    RegisterLayer<t_WindowLayer>("BM_Window_");
    // The Xlib runs are registered only when the reference opens.
    const bool withXlib = xlib_reference::Open();
    if (withXlib) {
        benchmark::RegisterBenchmark("BM_Xlib_Lines", BM_Xlib_Lines)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Xlib_Rectangles", BM_Xlib_Rectangles)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Xlib_Strings", BM_Xlib_Strings)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Xlib_Copies", BM_Xlib_Copies)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, std::string>> pairs;
    // With --benchmark_repetitions the medians are compared; they are reported under their own names.
    for (const char* suffix : {"", "_median"})
        for (const char* layer : {"BM_Layer_", "BM_Window_"})
            for (const char* phase : {"Lines", "Rectangles", "Strings", "Copies"}) {
                // Each framework phase is paired with QPainter and with Xlib. Under repetitions,
                // "BM_Window_Copies_median" meets "BM_QPainter_Copies_median".
                const std::string framework = std::string(layer) + phase + suffix;
                pairs.emplace_back(framework, std::string("BM_QPainter_") + phase + suffix);
                pairs.emplace_back(framework, std::string("BM_Xlib_") + phase + suffix);
            }
    t_RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Teardown runs in the reverse order of setup.
    xlib_reference::Close();
    xlib_FinalGDI();
    VornTypes::i_Finalization();
    return 0;
}
