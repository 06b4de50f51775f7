// Graphics contexts: creation, change, copy and the one-group setters. A null or foreign GC is ignored.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

/// A GC owned by the drawable (freed with it), with the masked fields of `values` over the defaults;
/// null for a null or foreign drawable.
RAVLIN_EXPORT GC XCreateGC(Display* display, Drawable drawable, unsigned long mask, XGCValues* values);
RAVLIN_EXPORT int XChangeGC(Display* display, GC gc, unsigned long mask, XGCValues* values);
/// Copies the masked fields out; a null or foreign GC gives the defaults. 0 for a null record, else 1.
RAVLIN_EXPORT Status XGetGCValues(Display* display, GC gc, unsigned long mask, XGCValues* values);
/// Nothing when either GC is missing, both are the same, or the mask is 0.
RAVLIN_EXPORT int XCopyGC(Display* display, GC source, unsigned long mask, GC destination);
RAVLIN_EXPORT int XFreeGC(Display* display, GC gc);
RAVLIN_EXPORT int XSetFunction(Display* display, GC gc, int function);
RAVLIN_EXPORT int XSetForeground(Display* display, GC gc, unsigned long pixel);
RAVLIN_EXPORT int XSetBackground(Display* display, GC gc, unsigned long pixel);
RAVLIN_EXPORT int XSetState(Display* display, GC gc, unsigned long foreground, unsigned long background,
                            int function, unsigned long planeMask);
RAVLIN_EXPORT int XSetLineAttributes(Display* display, GC gc, unsigned int width, int style, int cap, int join);
RAVLIN_EXPORT int XSetFillStyle(Display* display, GC gc, int style);
RAVLIN_EXPORT int XSetStipple(Display* display, GC gc, Pixmap stipple);
RAVLIN_EXPORT int XSetTSOrigin(Display* display, GC gc, int x, int y);
RAVLIN_EXPORT int XSetFont(Display* display, GC gc, Font font);
RAVLIN_EXPORT int XSetGraphicsExposures(Display* display, GC gc, Bool exposures);
RAVLIN_EXPORT int XSetClipMask(Display* display, GC gc, Pixmap mask);
/// Dashes of equal on and off length, the first entry of the list; 0 (meaning 4) for a null list.
RAVLIN_EXPORT int XSetDashes(Display* display, GC gc, int offset, const char* list, int n);
