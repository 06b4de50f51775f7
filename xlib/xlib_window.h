// The screen and window queries, window placement, clearing and the pointer.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

/// The primary screen's size in pixels and millimetres and its depth; 0 without a screen.
RAVLIN_EXPORT int XDisplayWidth(Display* display, int screen);
RAVLIN_EXPORT int XDisplayHeight(Display* display, int screen);
RAVLIN_EXPORT int XDisplayWidthMM(Display* display, int screen);
RAVLIN_EXPORT int XDisplayHeightMM(Display* display, int screen);
RAVLIN_EXPORT int DefaultDepth(Display* display, int screen);

/// Zeroes the record (when given), then fills the window's outer position in screen coordinates and its
/// outer size. Result 0.
RAVLIN_EXPORT Status XGetWindowAttributes(Display* display, Window window, XWindowAttributes* attributes);
/// Each output may be null. A window gives its outer rectangle in its parent (the screen for a
/// top-level window), a pixmap (0, 0) and its size and depth. Result 0; nothing written for a foreign
/// drawable.
RAVLIN_EXPORT Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y,
                                  unsigned int* width, unsigned int* height, unsigned int* border,
                                  unsigned int* depth);
/// Sets the background of the drawable's default GC, the colour clearing uses.
RAVLIN_EXPORT int XSetWindowBackground(Display* display, Window window, unsigned long pixel);
RAVLIN_EXPORT int XMoveWindow(Display* display, Window window, int x, int y);
RAVLIN_EXPORT int XResizeWindow(Display* display, Window window, unsigned int width, unsigned int height);
RAVLIN_EXPORT int XWarpPointer(Display* display, Window source, Window destination, int sourceX, int sourceY,
                               unsigned int sourceWidth, unsigned int sourceHeight, int destinationX,
                               int destinationY);
/// Fills the whole drawable with its default GC's background.
RAVLIN_EXPORT int XClearWindow(Display* display, Window window);
/// Fills the rectangle with the default GC's background; 0 width or height paints nothing.
RAVLIN_EXPORT int XClearArea(Display* display, Window window, int x, int y, unsigned int width,
                             unsigned int height, Bool exposures);
