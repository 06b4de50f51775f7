// Colour names and "#" colour strings to pixels, and pixels back to names.
#pragma once

#include <Ravlin/ravlin_export.h>

/// The pixel of a colour name (ASCII case ignored, spaces count) or of a "#" colour string in one of the
/// forms #RGB, #RRGGBB, #RRRGGGBBB, #RRRRGGGGBBBB (hexadecimal; as in X, the digits of a component are
/// its most significant bits and the pixel keeps the top 8: #fff is 0xF0F0F0, #00ff00ff00ff is black). xlib_NoColor for a null name, an unknown name or any other
/// "#" string.
RAVLIN_EXPORT int xlib_GetColorByName(const char* name);

/// The name of the first table row with exactly this pixel, or "" (owned by the library).
RAVLIN_EXPORT const char* xlib_GetNameByColor(int pixel);
