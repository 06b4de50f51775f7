// Client-side images. ZPixmap images hold one 32-bit word a pixel (the pixel value, red in the low
// byte); XYBitmap and XYPixmap images one bit a pixel, the leftmost in the least significant bit.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

/// A record over the caller's `data` (not copied, never released here); null when a size is 0.
RAVLIN_EXPORT XImage* XCreateImage(Display* display, Visual* visual, unsigned int depth, int format, int offset,
                                   char* data, unsigned int width, unsigned int height, int bitmapPad,
                                   int bytesPerLine);
/// Releases the record through its destroy operation; the pixel data only when XGetImage made it.
RAVLIN_EXPORT int XDestroyImage(XImage* image);
/// 0 outside the image, for a null image or one without the operation.
RAVLIN_EXPORT unsigned long XGetPixel(XImage* image, int x, int y);
RAVLIN_EXPORT int XPutPixel(XImage* image, int x, int y, unsigned long pixel);
/// A new image holding the part of `image` at (x, y); parts outside the source stay clear.
RAVLIN_EXPORT XImage* XSubImage(XImage* image, int x, int y, unsigned int width, unsigned int height);
RAVLIN_EXPORT int XAddPixel(XImage* image, long value);
/// The pixels of a pixmap's rectangle as a new image that owns its data (ZPixmap, or XYPixmap for a
/// one-bit pixmap); parts outside the pixmap read as 0. Null for a foreign drawable or a size of 0.
RAVLIN_EXPORT XImage* XGetImage(Display* display, Drawable drawable, int x, int y, unsigned int width,
                                unsigned int height, unsigned long planeMask, int format);
/// Draws the image's rectangle through the GC's function; one-bit images paint set bits in the
/// foreground and clear bits in the background.
RAVLIN_EXPORT int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY,
                            int destinationX, int destinationY, unsigned int width, unsigned int height);
