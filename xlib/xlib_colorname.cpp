/*
 * Maps colour strings to pixels. "#" strings split into three equal hexadecimal components, each
 * widened to 16 bits and cut to its top byte; other strings go through the name index into the
 * colour table.
 */
#include <Ravlin/xlib_colorname.h>

#include "colorname_index_p.h"
#include "colorspec_p.h"
#include <Ravlin/xlib_pixel.h>

#include <array>
#include <cstring>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// One component of `width` hexadecimal digits (1 to 4) as the top bits of 16; -1 when a character is
/// not a hexadecimal digit.
int WidenedComponent(const char* digits, int width) {
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const int digit = HexDigit(digits[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    // Width 1 with 'f' gives 0xF000; width 3 with 'fff' gives 0xFFF0.
    return value << (4 * (4 - width));
}

/// The pixel of the digits after "#": the top byte of each component.
int PixelByHashDigits(const char* digits) {
    std::array<unsigned short, 3> rgb{};
    if (!xlib_ParseHexColor(digits, rgb)) return xlib_NoColor;
    // For "f80" the components are 0xF000, 0x8000 and 0, and the bytes passed are 0xF0, 0x80 and
    // 0.
    return xlib_PixelByRGB(rgb[0] >> 8, rgb[1] >> 8, rgb[2] >> 8);
}

} // namespace

int xlib_GetColorByName(const char* name) {
    if (!name) return xlib_NoColor;
    if (name[0] == '#') return PixelByHashDigits(name + 1);
    const int row = xlib_colorindex::RowByName(name);
    return row < 0 ? xlib_NoColor : xlib_ColorNameTable[row].pixel;
}

bool xlib_ParseHexColor(const char* digits, std::array<unsigned short, 3>& rgb) {
    const std::size_t length = std::strlen(digits);
    // Only lengths 3, 6, 9 and 12 pass: "abcd" fails, while "abcdef" has width 2.
    if (length == 0 || length > 12 || length % 3 != 0) return false;
    const int width = static_cast<int>(length / 3);
    // Parsed into a copy, so a failed component leaves `rgb` untouched.
    std::array<unsigned short, 3> parsed{};
    for (int i = 0; i < 3; ++i) {
        const int component = WidenedComponent(digits + i * width, width);
        if (component < 0) return false;
        parsed[i] = static_cast<unsigned short>(component);
    }
    rgb = parsed;
    return true;
}

const char* xlib_GetNameByColor(int pixel) {
    const int row = xlib_colorindex::RowByPixel(pixel);
    return row < 0 ? "" : xlib_ColorNameTable[row].name;
}
