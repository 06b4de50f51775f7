// The Xlib colour record and the colour calls. There is no colour allocation: every colour is its own
// pixel, and displays and colour maps are ignored.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_types.h>

/// Xlib's record, in its field order and 64-bit layout.
struct XColor {
    unsigned long pixel;
    unsigned short red, green, blue; // 0-65535
    char flags;                      // DoRed | DoGreen | DoBlue: which components are meaningful
    char pad;
};
static_assert(sizeof(XColor) == 2 * sizeof(unsigned long), "XColor keeps Xlib's layout");

inline constexpr char DoRed = 1;
inline constexpr char DoGreen = 2;
inline constexpr char DoBlue = 4;

/// Sets the record's pixel from its flagged components (the high byte of each; 0 when not flagged);
/// nothing else changes. 0 for a null record, else 1.
RAVLIN_EXPORT Status XAllocColor(Display* display, Colormap colormap, XColor* color);

/// Fills the record from xlib_GetColorByName(colorString): the pixel, each component as its byte times 256
/// (a "#" string: the 16 bits its digits give, as X reads them), all three flags, pad 0. 1 for a colour; 0 for a null record (untouched) or a string that is not a colour
/// (filled with xlib_NoColor and zero components).
RAVLIN_EXPORT Status XParseColor(Display* display, Colormap colormap, const char* colorString, XColor* color);

/// Fills each non-null record as XParseColor does. 0 for a null name (nothing filled) or a name that is
/// not a colour; else 1.
RAVLIN_EXPORT Status XLookupColor(Display* display, Colormap colormap, const char* name, XColor* exact,
                                  XColor* screen);
