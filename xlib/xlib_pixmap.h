// Pixmaps: drawables over images this layer allocates.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_types.h>

/// Null when a size is 0 or the depth is above 32. Depth 1 makes a one-bit pixmap; any other depth a
/// 32-bit one that remembers the depth. Contents undefined.
RAVLIN_EXPORT Pixmap XCreatePixmap(Display* display, Drawable drawable, unsigned int width, unsigned int height,
                                   unsigned int depth);
/// A one-bit pixmap from X bitmap data (rows padded to whole bytes, leftmost pixel in the least
/// significant bit). Null for null data or a size of 0.
RAVLIN_EXPORT Pixmap XCreateBitmapFromData(Display* display, Drawable drawable, const char* data,
                                           unsigned int width, unsigned int height);
/// The same data as a pixmap of the screen's depth: set bits `foreground`, clear bits `background`.
RAVLIN_EXPORT Pixmap XCreatePixmapFromBitmapData(Display* display, Drawable drawable, char* data,
                                                 unsigned int width, unsigned int height, unsigned long foreground,
                                                 unsigned long background, unsigned int depth);
/// Frees a pixmap and its image; anything but a pixmap drawable is ignored.
RAVLIN_EXPORT int XFreePixmap(Display* display, Pixmap pixmap);
