/*
 * A canvas object: CreateWidget builds a RavlinCanvas and a first xvo_CanvasView child, which
 * becomes the root of the view tree. It keeps the paint size, the auto expand and shrink flags and
 * the application's procedures, all set and read through the attribute cursor. A change of rect
 * tells the owning frame, fits the paint size, lays the views out again and calls the resize
 * procedure. Repaint hands the paint window's visible rect to the repaint procedure as a one-entry
 * Rectlist, or as an XRectangle list in X style. Only views and scroll bars are adopted as
 * children.
 */
#include <Ravlin/xvo_canvas.h>

#include "ravlin_diag_p.h"
#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/xv_windows.h>
#include <Ravlin/ravlincanvas.h>
#include <Ravlin/xvo_canvasview.h>
#include <Ravlin/xvo_frame.h>
#include <Ravlin/xvo_paintwindow.h>
#include <Ravlin/xvo_scrollbar.h>
#include <VornType/scrollbar.h>
#include <VornType/vornwindow.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Canvas, xvo_Visual)

namespace {

// The rectangle list of the X-style repaint procedure: 32 slots, then the count.
struct t_XRectangleList {
    // Repaint fills slot 0 only and sets count to 1.
    XRectangle rectangles[32];
    int count;
};

std::intptr_t Word(const void* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}

} // namespace

xvo_Canvas::xvo_Canvas() = default;
xvo_Canvas::~xvo_Canvas() = default;

void xvo_Canvas::CreateWidget(RavlinObject* owner) {
    auto* window = new RavlinCanvas;
    window->Create(owner ? owner->Window() : nullptr);
    i_window = window;
    AttachWidget(window, VornWindow::SMetaType_VornWindow(), CANVAS);
    xvo_Visual::CreateWidget(owner);
    // The first view covers the canvas; it is a child object, so it goes with the canvas.
    auto* view = dynamic_cast<xvo_CanvasView*>(
        RavlinObject::FromHandle(xvo_CanvasView::SMetaType_xvo_CanvasView()->New(this)));
    // Without a first view the tree stays empty and LayoutViews places nothing.
    if (!view)
        return;
    i_views = std::make_unique<t_ViewNode>();
    i_views->view = view;
    view->CreateDone();
}

void xvo_Canvas::DestroyWidget() {
    // The tree's nodes do not own their views; the views are child objects.
    i_views.reset();
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_window);
}

void xvo_Canvas::CreateDone() {
    xvo_Visual::CreateDone();
    xvo_Frame::SubwindowChanged(Owner());
}

bool xvo_Canvas::CanAdopt(RavlinObject* child) {
    return dynamic_cast<xvo_CanvasView*>(child) != nullptr || dynamic_cast<xvo_Scrollbar*>(child) != nullptr;
}

void xvo_Canvas::ChildAdded(RavlinObject* child) {
    xvo_Visual::ChildAdded(child);
    LayoutViews();
}

void xvo_Canvas::ChildRemoved(RavlinObject* child) {
    xvo_Visual::ChildRemoved(child);
    // The view leaves the tree before layout, so its area passes to the other side of its split.
    if (auto* view = dynamic_cast<xvo_CanvasView*>(child))
        ForgetView(view);
    LayoutViews();
}

xvo_Scrollbar* xvo_Canvas::Scrollbar(bool horizontal) const {
    for (RavlinObject* child = FirstChild(); child; child = child->NextSibling())
        if (auto* bar = dynamic_cast<xvo_Scrollbar*>(child); bar && bar->Alive() && bar->Horizontal() == horizontal)
            return bar;
    return nullptr;
}

xvo_PaintWindow* xvo_Canvas::PaintWindow() const {
    const xvo_CanvasView* view = View(0);
    return view ? view->PaintWindow() : nullptr;
}

// Every view's paint window takes the new size.
void xvo_Canvas::SetPaintSize(int width, int height) {
    // A width of -5 becomes 0.
    i_paintWidth = std::max(width, 0);
    i_paintHeight = std::max(height, 0);
    LayoutViews();
}

// Grows the paint size to the canvas where it is smaller, or shrinks it where it is larger.
void xvo_Canvas::FitPaintToCanvas(bool grow, bool shrink) {
    const Rect& r = GetRect();
    // Both checks span both dimensions: paint 400 by 300 in a canvas 500 by 200 is both smaller
    // and larger, and growing it sets 500 by 200, so its height shrinks too.
    const bool smaller = i_paintWidth < r.r_width || i_paintHeight < r.r_height;
    const bool larger = i_paintWidth > r.r_width || i_paintHeight > r.r_height;
    if ((grow && smaller) || (shrink && larger))
        SetPaintSize(r.r_width, r.r_height);
}

void xvo_Canvas::Changed(int code) {
    xvo_Visual::Changed(code);
    if (code != XVC_Rect || Destroying())
        return;
    xvo_Frame::SubwindowChanged(Owner());
    FitPaintToCanvas(i_autoExpand, false);
    // The two separate calls let shrinking see the grown size: with both flags and the numbers
    // above, the first call gives 500 by 200 and the second finds nothing larger.
    FitPaintToCanvas(false, i_autoShrink);
    LayoutViews();
    // Alive is checked again after the frame and layout steps; the procedure gets the canvas's
    // current width and height.
    if (i_resize && Alive())
        i_resize(this, GetRect().r_width, GetRect().r_height);
}

void xvo_Canvas::Repaint(xvo_PaintWindow* paint) {
    if (!i_repaint || !paint || !Alive())
        return;
    const Rect area = paint->VisibleRect();
    if (i_xStyle) {
        t_XRectangleList list = {};
        // The visible rect is narrowed to the 16-bit XRectangle fields.
        list.rectangles[0] = XRectangle{short(area.r_left), short(area.r_top), (unsigned short)(area.r_width),
                                        (unsigned short)(area.r_height)};
        list.count = 1;
        // The display argument is always null; the drawable comes from the paint window.
        reinterpret_cast<xv_canvas_xrepaint_proc>(i_repaint)(this, paint, nullptr, paint->Drawable(), &list);
        return;
    }
    // The one node and the list live on the stack, so they are valid only during the procedure
    // call.
    Rectnode node = {nullptr, area};
    Rectlist list = {0, 0, &node, &node, area};
    reinterpret_cast<xv_canvas_repaint_proc>(i_repaint)(this, paint, &list);
}

bool xvo_Canvas::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::SetAttr(attribute, cursor))
        return true;
    return SetPaintAttr(attribute, cursor);
}

bool xvo_Canvas::SetPaintAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // Setting one dimension keeps the other.
    case CANVAS_WIDTH: SetPaintSize(cursor.NextInt(), i_paintHeight); return true;
    case CANVAS_HEIGHT: SetPaintSize(i_paintWidth, cursor.NextInt()); return true;
    case CANVAS_AUTO_SHRINK:
        i_autoShrink = cursor.NextBool();
        // Turning a flag on fits the paint size at once; turning it off changes nothing.
        FitPaintToCanvas(false, i_autoShrink);
        return true;
    case CANVAS_AUTO_EXPAND:
        i_autoExpand = cursor.NextBool();
        FitPaintToCanvas(i_autoExpand, false);
        return true;
    case CANVAS_X_PAINT_WINDOW: i_xStyle = cursor.NextBool(); return true;
    case CANVAS_REPAINT_PROC: i_repaint = cursor.NextPointer(); return true;
    case CANVAS_RESIZE_PROC: i_resize = cursor.NextProc<xv_canvas_resize_proc>(); return true;
    // The value is consumed even when ignored, so the cursor stays on the next attribute.
    case CANVAS_RETAINED: cursor.NextWord(); RavlinInfo("Canvas property: 'CANVAS_RETAINED' ignored.\n"); return true;
    case OPENWIN_ATTR_830B0001: cursor.NextWord(); return true;
    default: return false;
    }
}

bool xvo_Canvas::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case CANVAS_WIDTH: value = i_paintWidth; return true;
    case CANVAS_HEIGHT: value = i_paintHeight; return true;
    case CANVAS_AUTO_SHRINK: value = i_autoShrink; return true;
    case CANVAS_AUTO_EXPAND: value = i_autoExpand; return true;
    case CANVAS_X_PAINT_WINDOW: value = i_xStyle; return true;
    case CANVAS_REPAINT_PROC: value = Word(i_repaint); return true;
    case CANVAS_RESIZE_PROC: value = Word(reinterpret_cast<void*>(i_resize)); return true;
    case CANVAS_RETAINED: value = 0; return true;
    case CANVAS_NTH_PAINT_WINDOW: {
        // The index comes from the cursor; out of range gives null.
        const xvo_CanvasView* view = View(cursor.NextInt());
        value = Word(view ? view->PaintWindow() : nullptr);
        return true;
    }
    case CANVAS_PAINT_WINDOW: value = Word(PaintWindow()); return true;
    case CANVAS_VIEWABLE_RECT: {
        auto* paint = dynamic_cast<xvo_PaintWindow*>(RavlinObject::FromHandle(cursor.NextHandle()));
        // Answers only for a paint window of this canvas, giving the address of its visible rect,
        // else 0.
        value = paint && paint->Canvas() == this ? Word(&paint->VisibleRect()) : 0;
        return true;
    }
    case OPENWIN_ATTR_830B0001: value = 1; return true;
    case OPENWIN_NTH_VIEW: value = Word(View(cursor.NextInt())); return true;
    case OPENWIN_NVIEWS: value = ViewCount(); return true;
    case OPENWIN_FIRST_VIEW: value = Word(View(0)); return true;
    case WIN_VERTICAL_SCROLLBAR: value = Word(Scrollbar(false)); return true;
    case WIN_HORIZONTAL_SCROLLBAR: value = Word(Scrollbar(true)); return true;
    default: return false;
    }
}

namespace ravlin {

void* canvas_paint_window(void* canvas) {
    return reinterpret_cast<void*>(GetOneAttr(RavlinObject::FromHandle(canvas), CANVAS_PAINT_WINDOW));
}

} // namespace ravlin
