// Fonts and text metrics.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

/// A font of the family named by the second '-'-separated field of the name (the default family when
/// that field starts with '*' or is missing), default size and weight; null for a null name. The
/// record lives until XFreeFont.
RAVLIN_EXPORT XFontStruct* XLoadQueryFont(Display* display, const char* name);
/// The font object's record; null for a null or foreign font.
RAVLIN_EXPORT XFontStruct* XQueryFont(Display* display, Font font);
/// Frees a font loaded by XLoadQueryFont; other records are ignored.
RAVLIN_EXPORT int XFreeFont(Display* display, XFontStruct* font);
/// The advance of the first `count` characters (Latin-1); 0 without a usable font.
RAVLIN_EXPORT int XTextWidth(XFontStruct* font, const char* string, int count);
