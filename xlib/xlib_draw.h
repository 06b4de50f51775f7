// The drawing calls. Each draws into the drawable with the GC (the drawable's default GC for a null GC)
// through the GC's function; a null or foreign drawable or GC draws nothing, and so does a count below 1.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

RAVLIN_EXPORT int XDrawPoint(Display* display, Drawable d, GC gc, int x, int y);
/// `mode` CoordModePrevious makes each point relative to the one before.
RAVLIN_EXPORT int XDrawPoints(Display* display, Drawable d, GC gc, XPoint* points, int n, int mode);
RAVLIN_EXPORT int XDrawLine(Display* display, Drawable d, GC gc, int x1, int y1, int x2, int y2);
/// n - 1 joined segments; nothing for n < 2.
RAVLIN_EXPORT int XDrawLines(Display* display, Drawable d, GC gc, XPoint* points, int n, int mode);
RAVLIN_EXPORT int XDrawSegments(Display* display, Drawable d, GC gc, XSegment* segments, int n);
/// The outline through (x, y) and (x + w, y + h): w + 1 by h + 1 pixels for thin lines.
RAVLIN_EXPORT int XDrawRectangle(Display* display, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h);
RAVLIN_EXPORT int XDrawRectangles(Display* display, Drawable d, GC gc, XRectangle* rects, int n);
RAVLIN_EXPORT int XDrawArc(Display* display, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h,
                           int angle1, int angle2);
RAVLIN_EXPORT int XDrawArcs(Display* display, Drawable d, GC gc, XArc* arcs, int n);
/// w by h pixels from (x, y).
RAVLIN_EXPORT int XFillRectangle(Display* display, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h);
RAVLIN_EXPORT int XFillRectangles(Display* display, Drawable d, GC gc, XRectangle* rects, int n);
/// Even-odd fill without an outline; `shape` is a hint and not needed.
RAVLIN_EXPORT int XFillPolygon(Display* display, Drawable d, GC gc, XPoint* points, int n, int shape, int mode);
/// The pie slice of the arc.
RAVLIN_EXPORT int XFillArc(Display* display, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h,
                           int angle1, int angle2);
RAVLIN_EXPORT int XFillArcs(Display* display, Drawable d, GC gc, XArc* arcs, int n);
/// The first `length` characters (Latin-1) in the foreground with the GC's font, baseline at y.
RAVLIN_EXPORT int XDrawString(Display* display, Drawable d, GC gc, int x, int y, const char* string, int length);
/// As XDrawString over the text's box filled with the background; both stored as plain copies.
RAVLIN_EXPORT int XDrawImageString(Display* display, Drawable d, GC gc, int x, int y, const char* string,
                                   int length);
/// A block copy through the GC's function; the source may be the destination (overlap copies as if
/// through a buffer). Parts of the source outside it are not copied.
RAVLIN_EXPORT int XCopyArea(Display* display, Drawable source, Drawable destination, GC gc, int sourceX,
                            int sourceY, unsigned int w, unsigned int h, int destinationX, int destinationY);
