/*
 * Converts between Xlib colour records and this layer's pixels. Allocation packs the high byte of
 * each flagged component into a pixel. Parsing and lookup resolve a name or "#" string through
 * xlib_GetColorByName and fill the record from the resulting pixel. For a "#" string the full
 * 16-bit components are kept. Status is 0 exactly when the pixel is xlib_NoColor.
 */
#include <Ravlin/xlib_xcolor.h>

#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_pixel.h>
#include "colorspec_p.h"

#include <array>
#include <initializer_list>

namespace {

int FlaggedByte(unsigned short component, char flags, char flag) {
    // For example red 0xABCD with DoRed set gives 0xAB; an unflagged component counts as 0.
    return (flags & flag) ? component >> 8 : 0;
}

unsigned short Widened(int byte) {
    // For example 0xAB becomes 0xAB00.
    return static_cast<unsigned short>(byte * 256);
}

void FillFromPixel(XColor& color, int pixel) {
    color.pixel = static_cast<unsigned long>(pixel);
    color.red = Widened(xlib_RedByPixel(pixel));
    color.green = Widened(xlib_GreenByPixel(pixel));
    color.blue = Widened(xlib_BlueByPixel(pixel));
    color.flags = DoRed | DoGreen | DoBlue;
    color.pad = 0;
}

// A "#" string keeps every digit it gives in the record's components, as X does; the pixel keeps
// their top bytes.
void FillFromString(XColor& color, const char* colorString) {
    const int pixel = xlib_GetColorByName(colorString);
    FillFromPixel(color, pixel);
    std::array<unsigned short, 3> rgb{};
    // Strings that are not colours, and names, keep the widened bytes from FillFromPixel.
    if (pixel != xlib_NoColor && colorString[0] == '#' && xlib_ParseHexColor(colorString + 1, rgb)) {
        color.red = rgb[0];
        color.green = rgb[1];
        color.blue = rgb[2];
    }
}

Status StatusOf(const XColor& color) {
    return color.pixel == static_cast<unsigned long>(xlib_NoColor) ? 0 : 1;
}

} // namespace

Status XAllocColor(Display*, Colormap, XColor* color) {
    if (!color) return 0;
    const int red = FlaggedByte(color->red, color->flags, DoRed);
    const int green = FlaggedByte(color->green, color->flags, DoGreen);
    const int blue = FlaggedByte(color->blue, color->flags, DoBlue);
    // For example, flags DoRed|DoBlue with red 0xFFFF, green 0x8080 and blue 0x1234 give bytes
    // 255, 0 and 0x12, which makes pixel 0x1200FF.
    color->pixel = static_cast<unsigned long>(xlib_PixelByRGB(red, green, blue));
    return 1;
}

Status XParseColor(Display*, Colormap, const char* colorString, XColor* color) {
    if (!color) return 0;
    FillFromString(*color, colorString);
    return StatusOf(*color);
}

Status XLookupColor(Display*, Colormap, const char* name, XColor* exact, XColor* screen) {
    if (!name) return 0;
    // The string is parsed once into a local record, so exact and screen receive identical copies.
    XColor color{};
    FillFromString(color, name);
    for (XColor* record : {exact, screen})
        if (record) *record = color;
    return StatusOf(color);
}
