// Docking beside Qt's own: re-laying out a dock site of 50 docked windows on a resize beside a
// QMainWindow with 50 QDockWidgets resized the same way, and a docking drag of 1,000 mouse moves with its
// outline beside a QDockWidget dragged by its title over the same QMainWindow along the same moves (and,
// as the floor of any outline, a bare QRubberBand following them).
#include "bench_support.h"

#include <VornType/s_shuttlerect.h>
#include <VornType/s_winmessage.h>
#include <VornType/shiftframe.h>
#include <VornType/shuttlewnd.h>

#include <QCursor>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int dockedCount = 50;
constexpr int columns = 10;
constexpr int moveCount = 1000;
// Everything stays on the (offscreen) screen of 800 x 600: the cursor cannot leave it.
const QSize small(700, 500);
const QSize large(710, 510);

using t_ShuttlePtr = t_FreeingPtr<ShuttleWnd>;

ShuttleWnd* NewShuttle(const QRect& rect) {
    auto* const w = static_cast<ShuttleWnd*>(ShuttleWnd::SMetaType_ShuttleWnd()->New(nullptr));
    w->SetRect(rect);
    w->SetVisible(true);
    return w;
}

// Ten columns of five windows: each column's first window docks at the left band of the client area,
// the others at the bottom band of the window above them.
t_ShuttlePtr SiteOfFifty() {
    t_ShuttlePtr site(NewShuttle(QRect(QPoint(0, 0), small)));
    site->SetDocksite(true);
    ShuttleWnd* above = nullptr;
    for (int i = 0; i < dockedCount; ++i) {
        ShuttleWnd* const w = NewShuttle(QRect(0, 0, 100, 80));
        const bool first = i % (dockedCount / columns) == 0;
        const QRect leaf = first ? site->Root()->FindEmptyRect()->Rect() : above->RectNode()->Rect();
        const QPoint at = first ? QPoint(leaf.x() + 1, leaf.y() + leaf.height() / 2)
                                : QPoint(leaf.x() + leaf.width() / 2, leaf.y() + leaf.height() - 2);
        const QPoint global = site->mapToGlobal(at);
        if (site->Attach(w, global.x(), global.y()) < 0) {
            w->Free();
            return nullptr;
        }
        above = w;
    }
    return site;
}

void BM_DockSiteResize(benchmark::State& state) {
    t_ShuttlePtr site = SiteOfFifty();
    if (!site) {
        state.SkipWithError("the site did not take 50 windows");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        site->SetRect(QRect(QPoint(0, 0), flip ? large : small));
        QCoreApplication::sendPostedEvents();
    }
    if (site->Shuttle(dockedCount - 1)->Rect().width() <= 0)
        state.SkipWithError("the last window got no room");
}
BENCHMARK(BM_DockSiteResize)->Unit(benchmark::kMicrosecond);

QDockWidget* DockOfFifty(QMainWindow& window) {
    window.setCentralWidget(new QWidget);
    const Qt::DockWidgetArea areas[] = {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                        Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea};
    QDockWidget* dock = nullptr;
    for (int i = 0; i < dockedCount; ++i) {
        dock = new QDockWidget(QStringLiteral("dock"), &window);
        dock->setWidget(new QWidget);
        window.addDockWidget(areas[i % 4], dock);
    }
    window.setGeometry(QRect(QPoint(0, 0), small));
    window.show();
    QCoreApplication::processEvents();
    return dock;
}

void BM_Reference_MainWindowResize(benchmark::State& state) {
    QMainWindow window;
    DockOfFifty(window);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        window.resize(flip ? large : small);
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_Reference_MainWindowResize)->Unit(benchmark::kMicrosecond);

// The path of the drag: back and forth over the dock site, so that every move asks for the site and
// the side under the cursor.
QPoint PathPoint(int i) {
    const int t = i % 400;
    return QPoint(20 + (t < 200 ? t : 400 - t) * 3, 100 + (i % 7) * 60);
}

void Move(QWindow* handle, QWidget* top, const QPoint& global) {
    QCursor::setPos(global);
    QTest::mouseMove(handle, top->mapFromGlobal(global));
}

void BM_DragWithOutline(benchmark::State& state) {
    t_ShuttlePtr site = SiteOfFifty();
    const QRect start(710, 20, 80, 60);
    t_ShuttlePtr w(NewShuttle(start));
    QWindow* const handle = w->windowHandle();
    const QPoint title = w->mapToGlobal(QPoint(40, 8));
    for (auto _ : state) {
        QCursor::setPos(title);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(title));
        Move(handle, w.get(), title + QPoint(4, 4));
        QCoreApplication::sendPostedEvents();
        if (!ShiftFrame::GlobalRunning()) {
            state.SkipWithError("the drag did not start");
            break;
        }
        for (int i = 0; i < moveCount; ++i)
            Move(handle, w.get(), PathPoint(i));
        // Released back beside the start, so that every round floats the window where it began.
        QCursor::setPos(title);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(title));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->SetRect(start); // the outline ended 4 pixels up and left of where the window began
    }
}
BENCHMARK(BM_DragWithOutline)->Unit(benchmark::kMillisecond);

// QMainWindow's own docking drag: the last of its 50 dock widgets is pressed on its title and dragged
// along the same path; it floats on the first move beyond the drag distance, follows the mouse as a
// window, and the main window shows where it would dock (Qt's default animated docks). Every round
// starts from the docked state, restored outside the timing.
void BM_Reference_DockWidgetDrag(benchmark::State& state) {
    QMainWindow window;
    QDockWidget* const dock = DockOfFifty(window);
    QWindow* const handle = window.windowHandle();
    const Qt::DockWidgetArea area = window.dockWidgetArea(dock);
    std::int64_t followed = 0;
    for (auto _ : state) {
        const QPoint title = dock->mapToGlobal(QPoint(dock->width() / 2, 5));
        QCursor::setPos(title);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, window.mapFromGlobal(title));
        for (int i = 0; i < moveCount; ++i)
            Move(handle, &window, PathPoint(i));
        followed += dock->isFloating() && dock->geometry().contains(PathPoint(moveCount - 1));
        QCursor::setPos(title);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, window.mapFromGlobal(title));
        state.PauseTiming();
        if (dock->isFloating() || window.dockWidgetArea(dock) != area) {
            window.addDockWidget(area, dock);
            dock->setFloating(false);
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (followed != std::int64_t(state.iterations()))
        state.SkipWithError("the dock widget did not float and follow the mouse");
}
BENCHMARK(BM_Reference_DockWidgetDrag)->Unit(benchmark::kMillisecond);

// The lower bound of any outline: one QRubberBand window following the same moves at a constant size.
class t_BandDragger : public QWidget {
public:
    QRubberBand band{QRubberBand::Rectangle};
    QPoint start;
    QRect startRect{710, 20, 80, 60};

protected:
    void mousePressEvent(QMouseEvent* e) override {
        start = e->globalPosition().toPoint();
        band.setGeometry(startRect);
        band.show();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton)
            band.setGeometry(startRect.translated(e->globalPosition().toPoint() - start));
    }
    void mouseReleaseEvent(QMouseEvent*) override { band.hide(); }
};

void BM_Reference_RubberBandDrag(benchmark::State& state) {
    QMainWindow window;
    window.setGeometry(QRect(QPoint(0, 0), small));
    window.show();
    t_BandDragger w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(710, 20, 80, 60);
    w.show();
    QWindow* const handle = w.windowHandle();
    const QPoint title = w.mapToGlobal(QPoint(40, 8));
    for (auto _ : state) {
        QCursor::setPos(title);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, w.mapFromGlobal(title));
        for (int i = 0; i < moveCount; ++i)
            Move(handle, &w, PathPoint(i));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, w.mapFromGlobal(title));
    }
}
BENCHMARK(BM_Reference_RubberBandDrag)->Unit(benchmark::kMillisecond);

// QTest warns about every move outside the pressed window; a drag consists of nothing else.
void QuietOutsideMoves(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1StringView("Mouse event at"))) return;
    qt_message_output(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    t_WidgetBenchApp app(argc, argv);
    qInstallMessageHandler(&QuietOutsideMoves);
    app.Run({
        {"BM_DockSiteResize", "BM_Reference_MainWindowResize"},
        {"BM_DragWithOutline", "BM_Reference_DockWidgetDrag"},
        {"BM_DragWithOutline", "BM_Reference_RubberBandDrag"},
    });
}
