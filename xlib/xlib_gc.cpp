/*
 * Graphics contexts are t_XGContext objects owned by the drawable they were created for and looked
 * up through LiveGC. Every setter below fills a zeroed XGCValues with only its own fields and
 * passes it with the matching mask to XChangeGC. XChangeGC copies the masked fields with
 * CopyValues and then calls MarkUsersDirty, so the drawables using the GC see the change.
 * XGetGCValues and XCopyGC use the same masked copy in the other direction.
 */
#include <Ravlin/xlib_gc.h>

#include <Ravlin/t_xdrawable.h>
#include <Ravlin/t_xgcontext.h>
#include <Ravlin/xlib_constants.h>
#include "xlib_registry_p.h"

using namespace WXLib;

GC XCreateGC(Display*, Drawable drawable, unsigned long mask, XGCValues* values) {
    t_XDrawable* owner = LiveDrawable(drawable);
    if (!owner)
        return nullptr;
    auto* gc = static_cast<t_XGContext*>(Ondrel_NewObject<t_XGContext>(nullptr));
    // Attaching comes first, so the drawable owns the GC before any values are set.
    owner->AttachGC(gc);
    // With null values the new object keeps the fields it was constructed with.
    if (values)
        t_XGContext::CopyValues(mask, *values, gc->values);
    // Users are marked dirty even when no values were given.
    gc->MarkUsersDirty();
    return gc;
}

int XChangeGC(Display*, GC gc, unsigned long mask, XGCValues* values) {
    t_XGContext* context = LiveGC(gc);
    // A null record or a GC that is not live changes nothing and returns 0.
    if (!context || !values)
        return 0;
    t_XGContext::CopyValues(mask, *values, context->values);
    context->MarkUsersDirty();
    return 1;
}

Status XGetGCValues(Display*, GC gc, unsigned long mask, XGCValues* values) {
    if (!values)
        return 0;
    const t_XGContext* context = LiveGC(gc);
    // A GC that is not live still fills the record, with the masked default values, and returns 1.
    t_XGContext::CopyValues(mask, context ? context->values : t_XGContext::DefaultValues(), *values);
    return 1;
}

int XCopyGC(Display* display, GC source, unsigned long mask, GC destination) {
    const t_XGContext* from = LiveGC(source);
    // Copying a GC onto itself, or copying with an empty mask, returns 0 before anything is read.
    if (!from || !LiveGC(destination) || source == destination || mask == 0)
        return 0;
    // Passing the fields through a zeroed intermediate record, rather than writing them directly,
    // means XChangeGC also marks the destination's users dirty.
    XGCValues copy{};
    t_XGContext::CopyValues(mask, from->values, copy);
    return XChangeGC(display, destination, mask, &copy);
}

int XFreeGC(Display*, GC gc) {
    if (t_XGContext* context = LiveGC(gc))
        context->Free();
    // Returns 1 whether or not a live GC was found.
    return 1;
}

namespace {

int Change(Display* display, GC gc, unsigned long mask, const XGCValues& values) {
    // The const_cast only serves XChangeGC's signature; there the record is just the source of
    // CopyValues.
    return XChangeGC(display, gc, mask, const_cast<XGCValues*>(&values));
}

} // namespace

int XSetFunction(Display* display, GC gc, int function) {
    XGCValues v{};
    v.function = function;
    return Change(display, gc, GCFunction, v);
}

int XSetForeground(Display* display, GC gc, unsigned long pixel) {
    XGCValues v{};
    v.foreground = pixel;
    return Change(display, gc, GCForeground, v);
}

int XSetBackground(Display* display, GC gc, unsigned long pixel) {
    XGCValues v{};
    v.background = pixel;
    return Change(display, gc, GCBackground, v);
}

int XSetState(Display* display, GC gc, unsigned long foreground, unsigned long background, int function,
              unsigned long planeMask) {
    XGCValues v{};
    v.function = function;
    v.plane_mask = planeMask;
    v.foreground = foreground;
    v.background = background;
    // All four fields change in one call, so users are marked dirty once.
    return Change(display, gc, GCFunction | GCPlaneMask | GCForeground | GCBackground, v);
}

int XSetLineAttributes(Display* display, GC gc, unsigned int width, int style, int cap, int join) {
    XGCValues v{};
    // The unsigned width is stored in the int field of XGCValues.
    v.line_width = static_cast<int>(width);
    v.line_style = style;
    v.cap_style = cap;
    v.join_style = join;
    return Change(display, gc, GCLineWidth | GCLineStyle | GCCapStyle | GCJoinStyle, v);
}

int XSetFillStyle(Display* display, GC gc, int style) {
    XGCValues v{};
    v.fill_style = style;
    return Change(display, gc, GCFillStyle, v);
}

int XSetStipple(Display* display, GC gc, Pixmap stipple) {
    XGCValues v{};
    v.stipple = stipple;
    return Change(display, gc, GCStipple, v);
}

int XSetTSOrigin(Display* display, GC gc, int x, int y) {
    XGCValues v{};
    v.ts_x_origin = x;
    v.ts_y_origin = y;
    // Both origin bits are set, so x and y always change together.
    return Change(display, gc, GCTileStipXOrigin | GCTileStipYOrigin, v);
}

int XSetFont(Display* display, GC gc, Font font) {
    XGCValues v{};
    v.font = font;
    return Change(display, gc, GCFont, v);
}

int XSetGraphicsExposures(Display* display, GC gc, Bool exposures) {
    XGCValues v{};
    v.graphics_exposures = exposures;
    return Change(display, gc, GCGraphicsExposures, v);
}

int XSetClipMask(Display* display, GC gc, Pixmap mask) {
    XGCValues v{};
    v.clip_mask = mask;
    return Change(display, gc, GCClipMask, v);
}

int XSetDashes(Display* display, GC gc, int offset, const char* list, int) {
    XGCValues v{};
    v.dash_offset = offset;
    v.dashes = list ? list[0] : 0; // n is not used: one length serves on and off dashes
    return Change(display, gc, GCDashOffset | GCDashList, v);
}
