/*
 * Gives bodies to the Xlib calls that have no effect in this layer. Every argument is ignored and
 * nothing is read or stored, so each call returns 0, null or false, whatever it is passed.
 */
#include <Ravlin/xlib_noop.h>

int XBell(Display*, int) { return 0; }
int XClipBox(Region, XRectangle*) { return 0; }
int XCopyPlane(Display*, Drawable, Drawable, GC, int, int, unsigned int, unsigned int, int, int, unsigned long) {
    return 0;
}
int XDestroyRegion(Region) { return 0; }
int XFlush(Display*) { return 0; }
int XOffsetRegion(Region, int, int) { return 0; }
int XQueryColor(Display*, Colormap, XColor*) { return 0; }
int XSetClipRectangles(Display*, GC, int, int, XRectangle*, int, int) { return 0; }
int XSetRegion(Display*, GC, Region) { return 0; }
int XSetWindowColormap(Display*, Window, Colormap) { return 0; }
int XStoreColor(Display*, Colormap, XColor*) { return 0; }
int XSync(Display*, Bool) { return 0; }
int XUnionRectWithRegion(XRectangle*, Region, Region) { return 0; }
int XXorRegion(Region, Region, Region) { return 0; }

Status XAllocColorCells(Display*, Colormap, Bool, unsigned long*, unsigned int, unsigned long*, unsigned int) {
    return 0;
}
Cursor XCreatePixmapCursor(Display*, Pixmap, Pixmap, XColor*, XColor*, unsigned int, unsigned int) {
    return nullptr;
}
Region XCreateRegion() { return nullptr; }
GC XDefaultGC(Display*, int) { return nullptr; }
Region XPolygonRegion(XPoint*, int, int) { return nullptr; }
// The handler passed in is dropped, and null comes back as the previous handler.
XErrorHandler XSetErrorHandler(XErrorHandler) { return nullptr; }

Bool XGetFontProperty(XFontStruct*, Atom, unsigned long*) { return 0; }

// Any error code gives the same empty text; only buffer[0] is ever written, and a null buffer or a
// length below 1 leaves memory untouched.
int XGetErrorText(Display*, int, char* buffer, int length) {
    if (buffer && length >= 1)
        buffer[0] = '\0';
    return 0;
}
