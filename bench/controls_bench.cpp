// What the library's own controls cost beside the Qt widgets that do the same job: the life of many
// buttons, repainting shown buttons, and dragging a scroll bar's thumb step by step.
#include "bench_support.h"

#include <Ondrel/t_smetatype.h>
#include <VornType/scrollbar.h>
#include <VornType/vornbutton.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Buttons made and freed per iteration of the life benchmark, buttons repainted per paint
// iteration, and one-pixel moves per drag.
constexpr int lifeCount = 10000;
constexpr int paintCount = 1000;
constexpr int dragSteps = 1000;

using t_WindowPtr = t_FreeingPtr<VornWindow>;

// A shown top-level window without a frame at the screen's origin.
t_WindowPtr ShownTop(int w, int h) {
    // Owned by a t_WindowPtr, so the window is freed through Free() when the benchmark returns,
    // after the buttons and bar placed in it are gone.
    t_WindowPtr top(static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(nullptr)));
    top->SetBorderStyle(0);
    top->SetRect(QRect(0, 0, w, h));
    top->SetVisible(true);
    return top;
}

VornButton* NewButton(VornWindow* parent, int i) {
    auto* const b = static_cast<VornButton*>(VornButton::SMetaType_VornButton()->New(parent));
    // Lays buttons on a 20 by 25 grid of 40 x 24 cells filling 800 x 600; from the 500th on they
    // stack over earlier ones, e.g. i = 537 lands in column 17, row 1, at (680, 24).
    b->SetRect(QRect((i % 20) * 40, (i / 20 % 25) * 24, 40, 24));
    b->SetCaption("Button");
    return b;
}

QToolButton* NewToolButton(QWidget* parent, int i) {
    auto* const b = new QToolButton(parent);
    // Same grid as NewButton, so both sides cover the same area.
    b->setGeometry((i % 20) * 40, (i / 20 % 25) * 24, 40, 24);
    b->setText(QStringLiteral("Button"));
    b->show();
    return b;
}

void BM_CreateShowFreeButtons(benchmark::State& state) {
    t_WindowPtr top = ShownTop(800, 600);
    // Sized once outside the timing; each iteration overwrites every slot before freeing it.
    std::vector<VornButton*> buttons(lifeCount);
    for (auto _ : state) {
        for (int i = 0; i < lifeCount; ++i)
            buttons[i] = NewButton(top.get(), i);
        QCoreApplication::processEvents(); // the shown buttons paint
        // Freeing inside the timed loop is part of the figure, as delete is in the reference.
        for (VornButton* b : buttons)
            b->Free();
    }
}
BENCHMARK(BM_CreateShowFreeButtons)->Unit(benchmark::kMillisecond);

void BM_Reference_CreateShowDeleteToolButtons(benchmark::State& state) {
    QWidget top;
    top.setGeometry(0, 0, 800, 600);
    top.show();
    std::vector<QToolButton*> buttons(lifeCount);
    for (auto _ : state) {
        for (int i = 0; i < lifeCount; ++i)
            buttons[i] = NewToolButton(&top, i);
        QCoreApplication::processEvents();
        for (QToolButton* b : buttons)
            delete b;
    }
}
BENCHMARK(BM_Reference_CreateShowDeleteToolButtons)->Unit(benchmark::kMillisecond);

// Both repaint through Qt's synchronous repaint(), which runs each widget's whole paint.
void BM_PaintButtons(benchmark::State& state) {
    t_WindowPtr top = ShownTop(800, 600);
    std::vector<VornButton*> buttons(paintCount);
    for (int i = 0; i < paintCount; ++i)
        buttons[i] = NewButton(top.get(), i);
    // Lets the first paints after showing land before timing starts, so the loop measures repaint
    // alone.
    QCoreApplication::processEvents();
    for (auto _ : state)
        for (VornButton* b : buttons)
            b->repaint();
    for (VornButton* b : buttons)
        b->Free();
}
BENCHMARK(BM_PaintButtons)->Unit(benchmark::kMillisecond);

void BM_Reference_PaintToolButtons(benchmark::State& state) {
    QWidget top;
    top.setGeometry(0, 0, 800, 600);
    top.show();
    // The buttons stay owned by top, whose destructor deletes them when the benchmark returns.
    std::vector<QToolButton*> buttons(paintCount);
    for (int i = 0; i < paintCount; ++i)
        buttons[i] = NewToolButton(&top, i);
    QCoreApplication::processEvents();
    for (auto _ : state)
        for (QToolButton* b : buttons)
            b->repaint();
}
BENCHMARK(BM_Reference_PaintToolButtons)->Unit(benchmark::kMillisecond);

void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    // The cursor is moved too, so code that reads QCursor::pos sees the same point as the event.
    QCursor::setPos(w->mapToGlobal(p));
    QMouseEvent event(type, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Presses the thumb, moves it one pixel at a time with every step painted, and releases it.
template <class Bar> void Drag(Bar* bar, QPoint thumb) {
    Mouse(bar, QEvent::MouseButtonPress, thumb, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= dragSteps; ++i) {
        Mouse(bar, QEvent::MouseMove, thumb + QPoint(i, 0), Qt::NoButton, Qt::LeftButton);
        // Drains the queued work after each move so every step's repaint is counted.
        QCoreApplication::processEvents();
    }
    Mouse(bar, QEvent::MouseButtonRelease, thumb + QPoint(dragSteps, 0), Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

void BM_ScrollBarDrag(benchmark::State& state) {
    t_WindowPtr top = ShownTop(1200, 40);
    auto* const bar = static_cast<ScrollBar*>(ScrollBar::SMetaType_ScrollBar()->New(top.get()));
    bar->SetRect(QRect(0, 0, 1200, 16));
    bar->Initialize(0, 0, 100000, 1000);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Each round starts at position 0, so a drag that moved nothing is caught below.
        bar->SetPosition(0);
        Drag(bar, QPoint(20, 8));
        if (bar->Position() == 0) state.SkipWithError("the thumb did not move");
    }
    // Reports the position after the last drag, for comparing how far each bar moved.
    state.counters["end value"] = bar->Position();
    bar->Free();
}
BENCHMARK(BM_ScrollBarDrag)->Unit(benchmark::kMillisecond);

// Finds a point on the slider by pressing along the bar until the slider is down.
QPoint FindSlider(QScrollBar* bar) {
    for (int x = 1; x < bar->width(); ++x) {
        // A press beside the slider pages the bar; setValue(0) below undoes that before the next x
        // is tried.
        Mouse(bar, QEvent::MouseButtonPress, QPoint(x, 8), Qt::LeftButton, Qt::LeftButton);
        const bool found = bar->isSliderDown();
        Mouse(bar, QEvent::MouseButtonRelease, QPoint(x, 8), Qt::LeftButton, Qt::NoButton);
        bar->setValue(0);
        // Returns a point two pixels past the first x that catches the slider; (-1, -1) when none
        // does.
        if (found) return QPoint(x + 2, 8);
    }
    return QPoint(-1, -1);
}

void BM_Reference_QScrollBarDrag(benchmark::State& state) {
    QWidget top;
    top.setGeometry(0, 0, 1200, 40);
    top.show();
    auto* const bar = new QScrollBar(Qt::Horizontal, &top);
    bar->setGeometry(0, 0, 1200, 16);
    bar->setRange(0, 100000);
    bar->setPageStep(1000);
    bar->show();
    QCoreApplication::processEvents();
    const QPoint thumb = FindSlider(bar);
    // With the skip set, the timed loop below does not run.
    if (thumb.x() < 0) state.SkipWithError("no slider found");
    for (auto _ : state) {
        bar->setValue(0);
        Drag(bar, thumb);
        if (bar->value() == 0) state.SkipWithError("the slider did not move");
    }
    state.counters["end value"] = bar->value();
}
BENCHMARK(BM_Reference_QScrollBarDrag)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    t_WidgetBenchApp app(argc, argv);
    // Each pair names a figure and its reference by their registered names for the ratio report.
    app.Run({
        {"BM_CreateShowFreeButtons", "BM_Reference_CreateShowDeleteToolButtons"},
        {"BM_PaintButtons", "BM_Reference_PaintToolButtons"},
        {"BM_ScrollBarDrag", "BM_Reference_QScrollBarDrag"},
    });
}
