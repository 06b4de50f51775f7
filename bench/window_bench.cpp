// What the window object costs beside plain Qt doing the same work: queued messages, a mouse move to
// the listeners, the life of many windows, and the memory of one window with and without a retained
// drawing surface.
#include "bench_support.h"

#include <Ondrel/s_eventlist.h>
#include <VornType/s_winmessage.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int messageCount = 100000;
constexpr int windowCount = 10000;

using t_WindowPtr = t_FreeingPtr<VornWindow>;

VornWindow* NewWindow(void* data) {
    return static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(data));
}

// A shown top-level window without a frame at the screen's origin.
t_WindowPtr ShownTop() {
    t_WindowPtr top(NewWindow(nullptr));
    top->SetBorderStyle(0);
    top->SetRect(QRect(0, 0, 320, 240));
    top->SetVisible(true);
    return top;
}

class t_CountingWindow : public VornWindow {
public:
    int delivered = 0;
    bool WndProc(s_VWMessage* message) override {
        ++delivered;
        return VornWindow::WndProc(message);
    }
};

class t_CountingObject : public QObject {
public:
    int delivered = 0;
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        ++delivered;
        return true;
    }
};

// Both posting benchmarks deliver through a send of every posted event, as the event loop does: a send
// for one receiver leaves Qt's posted-event list full of holes, which every later compressed post
// (update requests of the windows benchmark) would scan.
void BM_PostedMessages(benchmark::State& state) {
    auto* const window = new t_CountingWindow;
    window->Create(nullptr);
    for (auto _ : state) {
        window->delivered = 0;
        for (int i = 0; i < messageCount; ++i)
            s_WinMessage::Post(window, 0x400, i, 0);
        QCoreApplication::sendPostedEvents();
        if (window->delivered != messageCount) state.SkipWithError("not every message was delivered");
    }
    window->Free();
}
BENCHMARK(BM_PostedMessages)->Unit(benchmark::kMillisecond);

void BM_Reference_PostEvent(benchmark::State& state) {
    t_CountingObject object;
    for (auto _ : state) {
        object.delivered = 0;
        for (int i = 0; i < messageCount; ++i)
            QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents();
        if (object.delivered != messageCount) state.SkipWithError("not every event was delivered");
    }
}
BENCHMARK(BM_Reference_PostEvent)->Unit(benchmark::kMillisecond);

void CountMove(void* receiver, void*, int, void*) {
    ++*static_cast<int*>(receiver);
}

void BM_MouseMoveToListener(benchmark::State& state) {
    t_WindowPtr top = ShownTop();
    QCursor::setPos(10, 10);
    int heard = 0;
    top->Events()->AddStaticEvent(&heard, &CountMove, VWE_MouseMove);
    int i = 0;
    for (auto _ : state) {
        QMouseEvent move = BenchMoveEvent(i++);
        QApplication::sendEvent(top.get(), &move);
    }
    if (heard != i) state.SkipWithError("a move was not heard");
}
BENCHMARK(BM_MouseMoveToListener);

void BM_Reference_WidgetMouseMove(benchmark::State& state) {
    MoveMouseOverWidget(state, QRect(0, 0, 320, 240));
}
BENCHMARK(BM_Reference_WidgetMouseMove);

void BM_CreateShowFreeWindows(benchmark::State& state) {
    t_WindowPtr top = ShownTop();
    std::vector<VornWindow*> windows(windowCount);
    for (auto _ : state) {
        for (VornWindow*& w : windows) {
            w = NewWindow(top.get()); // a child of a shown window is shown at once
            w->SetRect(QRect(0, 0, 20, 20));
        }
        QCoreApplication::processEvents();
        for (VornWindow* w : windows)
            w->Free();
    }
}
BENCHMARK(BM_CreateShowFreeWindows)->Unit(benchmark::kMillisecond);

void BM_Reference_CreateShowDeleteWidgets(benchmark::State& state) {
    QWidget top;
    top.setGeometry(0, 0, 320, 240);
    top.show();
    std::vector<QWidget*> widgets(windowCount);
    for (auto _ : state) {
        for (QWidget*& w : widgets) {
            w = new QWidget(&top);
            w->setGeometry(0, 0, 20, 20);
            w->show();
        }
        QCoreApplication::processEvents();
        for (QWidget* w : widgets)
            delete w;
    }
}
BENCHMARK(BM_Reference_CreateShowDeleteWidgets)->Unit(benchmark::kMillisecond);

// Heap bytes per shown and painted 320 x 240 child, averaged over `count` children.
template <class Make> double BytesPerChild(QWidget* parent, int count, Make make) {
    return HeapBytesPerObject(
        count, [&](int) { return make(parent); },
        [](QWidget* child) {
            if (auto* window = qobject_cast<VornWindow*>(child))
                window->Free();
            else
                delete child;
        });
}

void ReportMemory() {
    constexpr int count = 100;
    t_WindowPtr top = ShownTop();
    // Shown and painted by Qt's paint events only, as most windows are: no retained surface.
    const double window = BytesPerChild(top.get(), count, [](QWidget* parent) -> QWidget* {
        VornWindow* const w = NewWindow(parent);
        w->SetRect(QRect(0, 0, 320, 240));
        return w;
    });
    // Drawn from outside the paint event as well, which makes it keep a retained surface.
    const double drawn = BytesPerChild(top.get(), count, [](QWidget* parent) -> QWidget* {
        VornWindow* const w = NewWindow(parent);
        w->SetRect(QRect(0, 0, 320, 240));
        w->DrawWindow(true);
        return w;
    });
    const double widget = BytesPerChild(top.get(), count, [](QWidget* parent) -> QWidget* {
        auto* const w = new QWidget(parent);
        w->setGeometry(0, 0, 320, 240);
        w->show();
        return w;
    });
    PrintRatioHeader("memory", "bytes");
    PrintRatioRow("one VornWindow 320x240 (paint events only)", window, "one QWidget 320x240", widget, 0);
    PrintRatioRow("one VornWindow 320x240 drawn from outside", drawn, "one QWidget 320x240", widget, 0);
    std::printf("%-44s %14d\n", "of which the surface (320 x 240 x 4)", 320 * 240 * 4);
}

} // namespace

int main(int argc, char** argv) {
    t_WidgetBenchApp app(argc, argv);
    app.Run({
        {"BM_PostedMessages", "BM_Reference_PostEvent"},
        {"BM_MouseMoveToListener", "BM_Reference_WidgetMouseMove"},
        {"BM_CreateShowFreeWindows", "BM_Reference_CreateShowDeleteWidgets"},
    });
    ReportMemory();
}
