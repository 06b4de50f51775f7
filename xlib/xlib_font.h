// Fonts and text metrics.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

/// The X core font of `name` (an alias such as "fixed" or "9x15", an XLFD name or pattern), read from
/// the bitmap fonts the X server uses, with X's metrics; a name without one gives the nearest platform
/// font by family, weight, slant and size. Null for a null name. The record lives until XFreeFont.
RAVLIN_EXPORT XFontStruct* XLoadQueryFont(Display* display, const char* name);
/// The font object's record; null for a null or foreign font.
RAVLIN_EXPORT XFontStruct* XQueryFont(Display* display, Font font);
/// Frees a font loaded by XLoadQueryFont; other records are ignored.
RAVLIN_EXPORT int XFreeFont(Display* display, XFontStruct* font);
/// The advance of the first `count` characters (Latin-1); 0 without a usable font.
RAVLIN_EXPORT int XTextWidth(XFontStruct* font, const char* string, int count);
/// The font's direction, ascent and descent, and the string's overall metrics (bearings from the start
/// point, advance, ink above and below the baseline), as X computes them. 0 (nothing written) for a
/// foreign font or a null output.
RAVLIN_EXPORT int XTextExtents(XFontStruct* font, const char* string, int count, int* direction, int* fontAscent,
                               int* fontDescent, XCharStruct* overall);
