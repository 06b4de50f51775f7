// What the toolkit costs beside plain Qt doing the same work: the life of many objects made, set, read
// and destroyed through attribute lists, one mouse event reaching an event procedure, and the memory of
// one object beside the widget it wraps.
#include "bench_support.h"

#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlin_toolkit.h>
#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xvo_visual.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/vorntypes_syscolor.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int objectCount = 10000;
constexpr unsigned int BENCH_ITEM = 0x83FE0001;

// A visible object on a plain QWidget, a child of its owner's widget: the smallest widget-showing class.
class t_BenchItem : public xvo_Visual {
public:
    void CreateWidget(RavlinObject* owner) override {
        auto* widget = new QWidget(owner ? owner->QtWidget() : nullptr);
        i_widget = widget;
        AttachWidget(widget, SMetaType_QWidget(), BENCH_ITEM);
        xvo_Visual::CreateWidget(owner);
    }
    void DestroyWidget() override {
        xvo_Visual::DestroyWidget();
        AttachWidget(nullptr, nullptr, 0);
        delete i_widget;
    }
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_BenchItem();

private:
    QPointer<QWidget> i_widget;
};

ONDREL_DEFINE_METATYPE(RavlinBench, t_BenchItem, xvo_Visual)

void* NewItem(void* owner, int i) {
    return xv_create(owner, BENCH_ITEM, XV_X, i % 200, XV_Y, 5, XV_WIDTH, 20, XV_HEIGHT, 20, XV_LABEL, "item", 0);
}

void BM_CreateSetGetDestroyObjects(benchmark::State& state) {
    void* panel = NewItem(nullptr, 0);
    std::vector<void*> objects(objectCount);
    for (auto _ : state) {
        for (int i = 0; i < objectCount; ++i)
            objects[std::size_t(i)] = NewItem(panel, i);
        // What the new widgets posted (child and polish events) is delivered before they go, as in a
        // program whose widgets live across turns of the event loop; on both sides.
        QCoreApplication::processEvents();
        std::intptr_t sum = 0;
        for (void* object : objects)
            sum += reinterpret_cast<std::intptr_t>(xv_get(object, XV_WIDTH));
        benchmark::DoNotOptimize(sum);
        for (void* object : objects)
            xv_destroy(object);
        QCoreApplication::processEvents();
    }
    xv_destroy(panel);
}
BENCHMARK(BM_CreateSetGetDestroyObjects)->Unit(benchmark::kMillisecond);

// The toolkit colours every object it shows (button face, filled background); the reference's parent
// is coloured alike, so that both sides' children inherit the same palette.
void ColourLikeToolkitObject(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), VornTypes_GetSysColor(15));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void BM_Reference_CreateSetGetDeleteWidgets(benchmark::State& state) {
    QWidget panel;
    ColourLikeToolkitObject(panel);
    std::vector<QWidget*> widgets(objectCount);
    for (auto _ : state) {
        for (int i = 0; i < objectCount; ++i) {
            auto* w = new QWidget(&panel);
            w->move(i % 200, w->y());
            w->move(w->x(), 5);
            w->resize(20, w->height());
            w->resize(w->width(), 20);
            w->setWindowTitle(QStringLiteral("item"));
            widgets[std::size_t(i)] = w;
        }
        QCoreApplication::processEvents();
        int sum = 0;
        for (QWidget* w : widgets)
            sum += w->width();
        benchmark::DoNotOptimize(sum);
        for (QWidget* w : widgets)
            delete w;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Reference_CreateSetGetDeleteWidgets)->Unit(benchmark::kMillisecond);

int heard = 0;

void CountEvent(void*, inputevent*) {
    ++heard;
}

void BM_MouseMoveToEventProc(benchmark::State& state) {
    void* item = NewItem(nullptr, 0);
    xv_set(item, WIN_EVENT_PROC, &CountEvent, WIN_CONSUME_EVENTS, LOC_MOVE, 0, XV_SHOW, 1, 0);
    QWidget* widget = static_cast<RavlinObject*>(item)->QtWidget();
    widget->setMouseTracking(true);
    heard = 0;
    int i = 0;
    for (auto _ : state) {
        QMouseEvent move = BenchMoveEvent(i++);
        QApplication::sendEvent(widget, &move);
    }
    if (heard != i) state.SkipWithError("a move was not heard");
    xv_destroy(item);
}
BENCHMARK(BM_MouseMoveToEventProc);

void BM_Reference_WidgetMouseMove(benchmark::State& state) {
    MoveMouseOverWidget(state, QRect(0, 5, 20, 20));
}
BENCHMARK(BM_Reference_WidgetMouseMove);

void ReportMemory() {
    constexpr int count = 1000;
    QWidget panel;
    ColourLikeToolkitObject(panel);
    void* owner = NewItem(nullptr, 0);
    const double object = HeapBytesPerObject(count, [&](int i) { return NewItem(owner, i); }, [](void* o) { xv_destroy(o); });
    const double widget = HeapBytesPerObject(
        count,
        [&](int i) -> void* {
            auto* w = new QWidget(&panel);
            w->setGeometry(i % 200, 5, 20, 20);
            w->setWindowTitle(QStringLiteral("item"));
            return w;
        },
        [](void* w) { delete static_cast<QWidget*>(w); });
    xv_destroy(owner);
    PrintRatioHeader("memory", "bytes");
    PrintRatioRow("one toolkit object with its QWidget", object, "one QWidget", widget, 0);
}

} // namespace

// Run as a toolkit program: xv_init makes the application and the figures are taken inside
// xv_main_loop, where the toolkit runs in use (no "before application run" notes on every call).
int main(int argc, char** argv) {
    BenchUseOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    xv_init(XV_INIT_ARGC_PTR_ARGV, &argc, argv, 0);
    ravlin::ravlin_Initialization();
    RegisterXvType(BENCH_ITEM, t_BenchItem::SMetaType_t_BenchItem());
    void* program = NewItem(nullptr, 0);
    QTimer::singleShot(0, [program] {
        t_RatioReporter reporter({
            {"BM_CreateSetGetDestroyObjects", "BM_Reference_CreateSetGetDeleteWidgets"},
            {"BM_MouseMoveToEventProc", "BM_Reference_WidgetMouseMove"},
        });
        benchmark::RunSpecifiedBenchmarks(&reporter);
        ReportMemory();
        xv_destroy(program); // ends the main loop
    });
    xv_main_loop(program);
    benchmark::Shutdown();
    ravlin::ravlin_Finalization();
}
