/*
 * Answers screen and window queries through vplat, and moves, resizes and clears windows and warps
 * the pointer. Every window or drawable handle is first checked in the live registry, and a
 * foreign handle gives null. Windows are measured by their widget's outer rectangle, and pixmaps
 * by their image size. Clearing opens a draw context on the drawable, fills with its background
 * and closes the context again.
 */
#include <Ravlin/xlib_window.h>

#include <Ravlin/t_xdrawable.h>
#include <Ravlin/t_xgcontext.h>
#include "vplat_context_p.h"
#include <VornType/vplat_screen.h>
#include <Ravlin/xlib_constants.h>
#include <Ravlin/xlib_gc.h>
#include "xlib_registry_p.h"

#include <cstring>

using namespace WXLib;

namespace {

// Null both for a handle this layer did not make and for a pixmap, which has no widget.
QWidget* WidgetOf(Window window) {
    const t_XDrawable* drawable = LiveDrawable(window);
    return drawable ? drawable->Widget() : nullptr;
}

// The widget's outer rectangle in its parent's client coordinates, or on the screen for a window.
QRect OuterInParent(const QWidget* widget) {
    const QRect outer = vplat::WindowRect(widget);
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return outer;
    // A child's outer rectangle comes from vplat in screen coordinates, so only its top-left
    // corner is mapped into the parent; the size is kept.
    return QRect(parent->mapFromGlobal(outer.topLeft()), outer.size());
}

QSize SizeOf(const t_XDrawable* drawable) {
    if (const QImage* image = drawable->Image())
        return image->size();
    if (const QWidget* widget = drawable->Widget())
        return vplat::WindowRect(widget).size();
    // A drawable with neither an image nor a widget gives an invalid QSize.
    return QSize();
}

void Clear(t_XDrawable* drawable, const QRect& rect) {
    vplat::t_DrawContext* dc = drawable->BeginDraw(GCBackground, nullptr);
    if (!dc)
        return;
    // The mix mode and foreground are changed only for the fill and then restored, so later
    // drawing through this context is unaffected. EndDraw runs only after BeginDraw has returned a
    // context.
    const int saved = dc->SaveState();
    dc->SetMixMode(GXcopy);
    dc->SetForeground(dc->Background());
    dc->FillRect(rect);
    dc->RestoreState(saved);
    drawable->EndDraw();
}

} // namespace

int XDisplayWidth(Display*, int) {
    return vplat::ScreenSize().width();
}

int XDisplayHeight(Display*, int) {
    return vplat::ScreenSize().height();
}

int XDisplayWidthMM(Display*, int) {
    return vplat::ScreenSizeMM().width();
}

int XDisplayHeightMM(Display*, int) {
    return vplat::ScreenSizeMM().height();
}

int DefaultDepth(Display*, int) {
    return vplat::ScreenDepth();
}

Status XGetWindowAttributes(Display*, Window window, XWindowAttributes* attributes) {
    if (!attributes)
        return 0;
    // Because the record is zeroed first, a foreign handle or a pixmap leaves every field 0. For a
    // window, only position and size are filled.
    std::memset(attributes, 0, sizeof(*attributes));
    if (const QWidget* widget = WidgetOf(window)) {
        const QRect outer = vplat::WindowRect(widget);
        attributes->x = outer.x();
        attributes->y = outer.y();
        attributes->width = outer.width();
        attributes->height = outer.height();
    }
    return 0;
}

Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned int* width,
                    unsigned int* height, unsigned int* border, unsigned int* depth) {
    const t_XDrawable* object = LiveDrawable(drawable);
    if (!object)
        return 0;
    const QWidget* widget = object->Widget();
    // A pixmap always reports (0, 0) as its origin.
    const QRect rect = widget ? OuterInParent(widget) : QRect(QPoint(0, 0), SizeOf(object));
    // clang-format off
    if (root) *root = nullptr;
    if (x) *x = rect.x();
    if (y) *y = rect.y();
    if (width) *width = static_cast<unsigned int>(rect.width());
    if (height) *height = static_cast<unsigned int>(rect.height());
    if (border) *border = 0;
    // A pixmap reports the depth stored when it was created; a window reports the screen's depth.
    if (depth) *depth = static_cast<unsigned int>(object->Image() ? object->depth : DefaultDepth(display, 0));
    // clang-format on
    return 0;
}

int XSetWindowBackground(Display* display, Window window, unsigned long pixel) {
    const t_XDrawable* drawable = LiveDrawable(window);
    // Result 0 for a foreign handle; otherwise it is whatever XSetBackground returns.
    return drawable ? XSetBackground(display, drawable->DefaultGC(), pixel) : 0;
}

int XMoveWindow(Display*, Window window, int x, int y) {
    // The result is 1 whatever the handle, even when no widget is found.
    vplat::MoveWindow(WidgetOf(window), QPoint(x, y));
    return 1;
}

int XResizeWindow(Display*, Window window, unsigned int width, unsigned int height) {
    vplat::ResizeWindowOuter(WidgetOf(window), QSize(static_cast<int>(width), static_cast<int>(height)));
    return 1;
}

int XWarpPointer(Display*, Window source, Window destination, int sourceX, int sourceY, unsigned int sourceWidth,
                 unsigned int sourceHeight, int destinationX, int destinationY) {
    const QWidget* from = WidgetOf(source);
    const QWidget* to = WidgetOf(destination);
    const QPoint cursor = vplat::CursorPos();
    if (from) {
        const QPoint p = from->mapFromGlobal(cursor);
        const QSize outer = vplat::WindowRect(from).size();
        // A zero source width or height reaches to the window's outer edge. For example, with an
        // outer width of 200, sourceX 50 and sourceWidth 0, w is 150, and the pointer must have x
        // from 50 up to 199. Outside that area the pointer is left where it is.
        const int w = sourceWidth ? static_cast<int>(sourceWidth) : outer.width() - sourceX;
        const int h = sourceHeight ? static_cast<int>(sourceHeight) : outer.height() - sourceY;
        if (p.x() < sourceX || p.y() < sourceY || p.x() >= sourceX + w || p.y() >= sourceY + h)
            return 1;
    }
    // With a destination window the point is in that window's coordinates. With only a source the
    // pointer moves by the offset from where it is. With neither, the point is used as a screen
    // position.
    if (to)
        vplat::SetCursorPos(to->mapToGlobal(QPoint(destinationX, destinationY)));
    else if (from)
        vplat::SetCursorPos(cursor + QPoint(destinationX, destinationY));
    else
        vplat::SetCursorPos(QPoint(destinationX, destinationY));
    return 1;
}

int XClearWindow(Display*, Window window) {
    t_XDrawable* drawable = LiveDrawable(window);
    if (!drawable)
        return 0;
    Clear(drawable, QRect(QPoint(0, 0), SizeOf(drawable)));
    return 1;
}

int XClearArea(Display*, Window window, int x, int y, unsigned int width, unsigned int height, Bool) {
    t_XDrawable* drawable = LiveDrawable(window);
    if (!drawable)
        return 0;
    // The exposures flag is ignored. The rectangle is used exactly as given, so width 0 fills
    // nothing.
    Clear(drawable, QRect(x, y, static_cast<int>(width), static_cast<int>(height)));
    return 1;
}
