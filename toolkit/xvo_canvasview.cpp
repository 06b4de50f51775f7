/*
 * Wraps a native canvas view window as a toolkit object: it creates the window, sends its
 * scroll-bar events to the owning canvas and makes one paint-window child that holds the canvas's
 * drawing. Arrange wires in the canvas's scroll bars and sizes their ranges from the paint size.
 * Scrolled then moves the paint window against the scroll positions. The view only shows a part of
 * the paint area, so scrolling means moving the paint window to negative offsets.
 */
#include <Ravlin/xvo_canvasview.h>

#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xcanvasview.h>
#include <Ravlin/xvo_canvas.h>
#include <Ravlin/xvo_paintwindow.h>
#include <Ravlin/xvo_scrollbar.h>
#include <VornType/scrollbar.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_CanvasView, xvo_Visual)

xvo_CanvasView::xvo_CanvasView() = default;
xvo_CanvasView::~xvo_CanvasView() = default;

void xvo_CanvasView::CreateWidget(RavlinObject* owner) {
    auto* window = new XCanvasView;
    window->Create(owner ? owner->Window() : nullptr);
    // The canvas is looked up again at each event, so events that arrive while the view has no
    // canvas owner are dropped.
    window->onBarEvent = [this](ScrollBar* bar, int event, int code) {
        if (xvo_Canvas* canvas = Canvas())
            canvas->BarEvent(bar, event, code);
    };
    // A QPointer becomes null once the window is deleted, which is why every later use tests
    // i_window first.
    i_window = window;
    AttachWidget(window, VornWindow::SMetaType_VornWindow(), CANVAS_VIEW);
    xvo_Visual::CreateWidget(owner);
    // Placed by its canvas.
    SetGeometryFlags(0);
    // The paint window is a child object: it goes with the view.
    if (RavlinObject* paint = RavlinObject::FromHandle(xvo_PaintWindow::SMetaType_xvo_PaintWindow()->New(this)))
        paint->CreateDone();
}

void xvo_CanvasView::DestroyWidget() {
    // The callback captures this; clearing it first keeps a window that is freed later from
    // calling into a destroyed view.
    if (i_window)
        i_window->onBarEvent = nullptr;
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    // Detaching comes before the window is handed off, so the object no longer refers to it.
    RavlinFreeWindowLater(i_window);
}

bool xvo_CanvasView::CanAdopt(RavlinObject* child) {
    return dynamic_cast<xvo_PaintWindow*>(child) != nullptr;
}

xvo_Canvas* xvo_CanvasView::Canvas() const {
    return dynamic_cast<xvo_Canvas*>(Owner());
}

xvo_PaintWindow* xvo_CanvasView::PaintWindow() const {
    for (RavlinObject* child = FirstChild(); child; child = child->NextSibling())
        if (auto* paint = dynamic_cast<xvo_PaintWindow*>(child); paint && paint->Alive())
            return paint;
    return nullptr;
}

XCanvasView* xvo_CanvasView::ViewWindow() const {
    return i_window.data();
}

QSize xvo_CanvasView::Shown() const {
    // With no window, the object's own rectangle size stands in for the shown area.
    return i_window ? i_window->Shown() : QSize(GetRect().r_width, GetRect().r_height);
}

int xvo_CanvasView::Position(bool horizontal) const {
    const ScrollBar* bar = i_window ? i_window->Bar(horizontal) : nullptr;
    return bar ? bar->Position() : 0;
}

void xvo_CanvasView::SetPositions(int x, int y) {
    if (!i_window)
        return;
    if (ScrollBar* bar = i_window->Bar(true))
        bar->SetPosition(x);
    if (ScrollBar* bar = i_window->Bar(false))
        bar->SetPosition(y);
    Scrolled();
}

void xvo_CanvasView::Arrange() {
    xvo_Canvas* canvas = Canvas();
    if (!canvas || !i_window || !Alive())
        return;
    // Only the canvas's first view shows the scroll-bar objects' own bars; every other view gets
    // bars of its own.
    const bool first = canvas->View(0) == this;
    for (const bool horizontal : {false, true}) {
        xvo_Scrollbar* object = canvas->Scrollbar(horizontal);
        ScrollBar* bar = object ? object->Bar() : nullptr;
        if (first)
            i_window->AdoptBar(horizontal, bar);
        else
            i_window->SetOwnBar(horizontal, bar);
    }
    i_window->PlaceChildren();
    const QSize shown = i_window->Shown();
    if (ScrollBar* vertical = i_window->Bar(false)) {
        vertical->SetPageSize(shown.height());
        // For a paint height of 1000 and a shown height of 300, the page is 300 and the maximum is
        // 700; a paint smaller than the view gives 0.
        vertical->SetMaxValue(std::max(0, canvas->PaintHeight() - shown.height()));
    }
    if (ScrollBar* horizontal = i_window->Bar(true)) {
        horizontal->SetPageSize(shown.width());
        horizontal->SetMaxValue(std::max(0, canvas->PaintWidth() - shown.width()));
    }
    Scrolled();
}

void xvo_CanvasView::Scrolled() {
    xvo_Canvas* canvas = Canvas();
    xvo_PaintWindow* paint = PaintWindow();
    if (!canvas || !paint || !Alive())
        return;
    // A vertical position of 200 puts the paint window at y = -200, so paint row 200 is at the top
    // of the view.
    paint->SetRect(-Position(true), -Position(false), canvas->PaintWidth(), canvas->PaintHeight());
}

bool xvo_CanvasView::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    // The base class answers first, so its attributes take precedence over the ones below.
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case CANVAS_VIEW_CANVAS: value = reinterpret_cast<std::intptr_t>(Canvas()); return true;
    case CANVAS_PAINT_WINDOW: value = reinterpret_cast<std::intptr_t>(PaintWindow()); return true;
    case WIN_VERTICAL_SCROLLBAR:
    // The view holds no scroll-bar attributes of its own and returns the canvas's values.
    case WIN_HORIZONTAL_SCROLLBAR: value = GetOneAttr(Canvas(), attribute); return true;
    default: return false;
    }
}
