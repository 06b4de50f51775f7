// Xlib calls that applications make but that have no effect in this layer: there are no regions, clip
// lists, colour cells, pointer cursors from pixmaps, server queues or Xlib errors here.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>
#include <Ravlin/xlib_xcolor.h>

struct XErrorEvent;
using XErrorHandler = int (*)(Display*, XErrorEvent*);

// Do nothing; result 0.
RAVLIN_EXPORT int XBell(Display* display, int percent);
RAVLIN_EXPORT int XClipBox(Region region, XRectangle* box);
RAVLIN_EXPORT int XCopyPlane(Display* display, Drawable source, Drawable destination, GC gc, int sourceX,
                             int sourceY, unsigned int width, unsigned int height, int destinationX, int destinationY,
                             unsigned long plane);
RAVLIN_EXPORT int XDestroyRegion(Region region);
RAVLIN_EXPORT int XFlush(Display* display);
RAVLIN_EXPORT int XOffsetRegion(Region region, int dx, int dy);
RAVLIN_EXPORT int XQueryColor(Display* display, Colormap colormap, XColor* color);
RAVLIN_EXPORT int XSetClipRectangles(Display* display, GC gc, int x, int y, XRectangle* rects, int n, int ordering);
RAVLIN_EXPORT int XSetRegion(Display* display, GC gc, Region region);
RAVLIN_EXPORT int XSetWindowColormap(Display* display, Window window, Colormap colormap);
RAVLIN_EXPORT int XStoreColor(Display* display, Colormap colormap, XColor* color);
RAVLIN_EXPORT int XSync(Display* display, Bool discard);
RAVLIN_EXPORT int XUnionRectWithRegion(XRectangle* rect, Region source, Region destination);
RAVLIN_EXPORT int XXorRegion(Region a, Region b, Region result);

// Give 0 or null.
RAVLIN_EXPORT Status XAllocColorCells(Display* display, Colormap colormap, Bool contiguous, unsigned long* planeMasks,
                                      unsigned int planeCount, unsigned long* pixels, unsigned int pixelCount);
RAVLIN_EXPORT Cursor XCreatePixmapCursor(Display* display, Pixmap source, Pixmap mask, XColor* foreground,
                                         XColor* background, unsigned int x, unsigned int y);
RAVLIN_EXPORT Region XCreateRegion();
/// No GC: callers create their own with XCreateGC.
RAVLIN_EXPORT GC XDefaultGC(Display* display, int screen);
RAVLIN_EXPORT Region XPolygonRegion(XPoint* points, int n, int fillRule);
/// Installs nothing: no Xlib error is ever reported.
RAVLIN_EXPORT XErrorHandler XSetErrorHandler(XErrorHandler handler);

// Give false.
RAVLIN_EXPORT Bool XGetFontProperty(XFontStruct* font, Atom atom, unsigned long* value);

/// Writes an empty string when the buffer holds at least one byte; result 0.
RAVLIN_EXPORT int XGetErrorText(Display* display, int code, char* buffer, int length);
