/*
 * Builds and runs the paint window of a canvas view. CreateWidget makes a VornWindow under the
 * view's clip window, attaches it and leaves its placement to the canvas; DestroyWidget detaches
 * it and passes the window to RavlinFreeWindowLater. When the owner is an xvo_CanvasView, View and
 * Canvas follow that link, paint messages go on to the canvas's Repaint, and NextPaintWindow walks
 * the canvas's views in order. VisibleRect and GetAttr expose these links and the showing part of
 * the paint area.
 */
#include <Ravlin/xvo_paintwindow.h>

#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xcanvasview.h>
#include <Ravlin/xvo_canvas.h>
#include <Ravlin/xvo_canvasview.h>
#include <VornType/vornwindow.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_PaintWindow, xvo_Visual)

xvo_PaintWindow::xvo_PaintWindow() = default;
xvo_PaintWindow::~xvo_PaintWindow() = default;

void xvo_PaintWindow::CreateWidget(RavlinObject* owner) {
    auto* window = new VornWindow;
    // Inside a view the paint window is clipped to the part beside the view's scroll bars.
    auto* view = dynamic_cast<xvo_CanvasView*>(owner);
    XCanvasView* viewWindow = view ? view->ViewWindow() : nullptr;
    // Parent choice: the view's clip window when the owner is a canvas view that has a view
    // window, else the owner's window, else no parent at all.
    window->Create(viewWindow ? viewWindow->ClipWindow() : owner ? owner->Window() : nullptr);
    i_window = window;
    AttachWidget(window, VornWindow::SMetaType_VornWindow(), CANVAS_PAINT_WINDOW_TYPE);
    xvo_Visual::CreateWidget(owner);
    // Placed by its canvas, never by a panel's layout.
    SetGeometryFlags(0);
}

void xvo_PaintWindow::DestroyWidget() {
    // The base teardown runs while the widget is still attached; the window is detached before it
    // is handed on to be freed.
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_window);
}

xvo_CanvasView* xvo_PaintWindow::View() const {
    return dynamic_cast<xvo_CanvasView*>(Owner());
}

xvo_Canvas* xvo_PaintWindow::Canvas() const {
    const xvo_CanvasView* view = View();
    return view ? view->Canvas() : nullptr;
}

bool xvo_PaintWindow::CanAdopt(RavlinObject*) {
    return false;
}

const Rect& xvo_PaintWindow::VisibleRect() {
    const Rect& paint = GetRect();
    const xvo_CanvasView* view = View();
    const QSize shown = view ? view->Shown() : QSize(paint.r_width, paint.r_height);
    // Example: a 500 x 400 paint rect at left -120, top -30 in a view showing 300 x 200 gives
    // {120, 30, 300, 200}. With no view, the shown size is the paint size itself. The result is
    // kept in i_visible, so the returned reference stays valid until the next call.
    i_visible = Rect{-paint.r_left, -paint.r_top, std::min(shown.width(), paint.r_width),
                     std::min(shown.height(), paint.r_height)};
    return i_visible;
}

bool xvo_PaintWindow::WindowMessage(VornWindow* window, int code, void* data) {
    // The base handler always runs first and its result is returned unchanged; a paint message on
    // a live window also makes the canvas repaint this window.
    const bool handled = xvo_Visual::WindowMessage(window, code, data);
    if (code == VWE_Paint && Alive())
        if (xvo_Canvas* canvas = Canvas())
            canvas->Repaint(this);
    return handled;
}

xvo_PaintWindow* xvo_PaintWindow::NextPaintWindow() const {
    const xvo_Canvas* canvas = Canvas();
    if (!canvas)
        return nullptr;
    // The walk stops where View returns null. Example: with views A, B, C and this window in B,
    // the result is C's paint window; in C it is null.
    for (int index = 0; const xvo_CanvasView* view = canvas->View(index); ++index)
        if (view == View())
            return canvas->View(index + 1) ? canvas->View(index + 1)->PaintWindow() : nullptr;
    return nullptr;
}

bool xvo_PaintWindow::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case CANVAS_VIEW_CANVAS: value = reinterpret_cast<std::intptr_t>(Canvas()); return true;
    case CANVAS_PAINT_VIEW: value = reinterpret_cast<std::intptr_t>(View()); return true;
    case CANVAS_NEXT_PAINT_WINDOW: value = reinterpret_cast<std::intptr_t>(NextPaintWindow()); return true;
    case WIN_VERTICAL_SCROLLBAR:
    // Scroll-bar queries are answered by the view, not by the paint window.
    case WIN_HORIZONTAL_SCROLLBAR: value = GetOneAttr(View(), attribute); return true;
    default: return false;
    }
}
