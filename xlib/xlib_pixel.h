// Pixel values: red in bits 0-7, green in 8-15, blue in 16-23, 0 in 24-31. Every colour is its own pixel.
#pragma once

#include <Ravlin/ravlin_export.h>

/// The pixel of a name or "#" string that is not a colour (bit 28 set, every colour byte 0).
inline constexpr int xlib_NoColor = 0x10000000;

/// ((b * 256) + g) * 256 + r; the arguments are not masked.
RAVLIN_EXPORT int xlib_PixelByRGB(int r, int g, int b);
/// Bits 0-7 of the pixel.
RAVLIN_EXPORT int xlib_RedByPixel(int pixel);
/// Bits 8-15 of the pixel.
RAVLIN_EXPORT int xlib_GreenByPixel(int pixel);
/// Bits 16-23 of the pixel.
RAVLIN_EXPORT int xlib_BlueByPixel(int pixel);
