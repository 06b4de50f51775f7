/*
 * Gives a canvas view a clip window, made on first use, and up to two scroll bars in fixed slots:
 * 0 vertical, 1 horizontal. Each bar is either adopted from a scroll bar object or made and owned
 * by the view, and i_own records which, so only own bars are freed. Shown and PlaceChildren size
 * the clip area from the bars present.
 */
#include <Ravlin/xcanvasview.h>

#include <VornType/scrollbar.h>

#include <algorithm>

namespace {

constexpr int BarThickness = 16;

// A bar made by the view itself tells the view what happens to it.
class t_ViewBar : public ScrollBar {
protected:
    // Base handling runs first, so the bar's new position is in place when onBarEvent reads it.
    void DoPositionChanged() override {
        ScrollBar::DoPositionChanged();
        Tell(SBE_PositionChanged, 0);
    }
    void DoSplit(int code) override {
        ScrollBar::DoSplit(code);
        Tell(SBE_Split, code);
    }

private:
    void Tell(int event, int code) {
        auto* view = dynamic_cast<XCanvasView*>(Parent());
        if (view && view->onBarEvent)
            view->onBarEvent(this, event, code);
    }
};

} // namespace

XCanvasView::XCanvasView() = default;
XCanvasView::~XCanvasView() = default;

VornWindow* XCanvasView::ClipWindow() {
    // i_clip is a QPointer, so a clip window destroyed elsewhere reads as null and is made anew
    // here.
    if (!i_clip) {
        auto* clip = new VornWindow;
        clip->Create(this);
        i_clip = clip;
    }
    return i_clip;
}

ScrollBar* XCanvasView::Bar(bool horizontal) const {
    return i_bars[horizontal ? 1 : 0].data();
}

void XCanvasView::AdoptBar(bool horizontal, ScrollBar* bar) {
    const int slot = horizontal ? 1 : 0;
    if (i_bars[slot] == bar)
        return;
    // An adopted bar is never freed here; it stays with its scroll bar object.
    if (i_own[slot] && i_bars[slot])
        i_bars[slot]->Free();
    i_own[slot] = false;
    i_bars[slot] = bar;
    if (!bar)
        return;
    bar->SetParent(this);
    bar->SetVisible(true);
}

void XCanvasView::SetOwnBar(bool horizontal, const ScrollBar* like) {
    const int slot = horizontal ? 1 : 0;
    if (!like) {
        AdoptBar(horizontal, nullptr);
        return;
    }
    if (!i_own[slot] || !i_bars[slot]) {
        AdoptBar(horizontal, nullptr);
        auto* bar = new t_ViewBar;
        bar->Create(this);
        bar->SetHorizontal(horizontal);
        i_bars[slot] = bar;
        i_own[slot] = true;
    }
    // Split boxes are copied on every call, also when the existing own bar is kept.
    i_bars[slot]->SetLTSplit(like->LTSplit());
    i_bars[slot]->SetRBSplit(like->RBSplit());
}

QSize XCanvasView::Shown() {
    // Example: a 200x100 client with only a vertical bar shows 184x100; negative sizes clamp to 0.
    const int width = ClientWidth() - (Bar(false) ? BarThickness : 0);
    const int height = ClientHeight() - (Bar(true) ? BarThickness : 0);
    return QSize(std::max(0, width), std::max(0, height));
}

void XCanvasView::PlaceChildren() {
    const QSize shown = Shown();
    if (ScrollBar* vertical = Bar(false))
        vertical->SetRect(QRect(shown.width(), 0, BarThickness, shown.height()));
    if (ScrollBar* horizontal = Bar(true))
        horizontal->SetRect(QRect(0, shown.height(), shown.width(), BarThickness));
    // Both bars stop at the shown size, so with two bars the bottom-right square stays uncovered.
    ClipWindow()->SetRect(QRect(QPoint(0, 0), shown));
}
