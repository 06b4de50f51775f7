#include <Ravlin/xlib_colorname.h>

#include "colorname_index_p.h"
#include <Ravlin/xlib_pixel.h>

#include <cstdint>
#include <cstring>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// One component of `width` hexadecimal digits (1 to 4), scaled to 8 bits with rounding; -1 when a
/// character is not a hexadecimal digit.
int ScaledComponent(const char* digits, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        const int digit = HexDigit(digits[i]);
        if (digit < 0) return -1;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    const std::uint32_t full = (1u << (4 * width)) - 1;
    return static_cast<int>((value * 255 + full / 2) / full);
}

/// The pixel of the digits after "#": three equal-width components, red first.
int PixelBySpecification(const char* digits) {
    const std::size_t length = std::strlen(digits);
    if (length == 0 || length > 12 || length % 3 != 0) return xlib_NoColor;
    const int width = static_cast<int>(length / 3);
    const int red = ScaledComponent(digits, width);
    const int green = ScaledComponent(digits + width, width);
    const int blue = ScaledComponent(digits + 2 * width, width);
    if (red < 0 || green < 0 || blue < 0) return xlib_NoColor;
    return xlib_PixelByRGB(red, green, blue);
}

} // namespace

int xlib_GetColorByName(const char* name) {
    if (!name) return xlib_NoColor;
    if (name[0] == '#') return PixelBySpecification(name + 1);
    const int row = xlib_colorindex::RowByName(name);
    return row < 0 ? xlib_NoColor : xlib_ColorNameTable[row].pixel;
}

const char* xlib_GetNameByColor(int pixel) {
    const int row = xlib_colorindex::RowByPixel(pixel);
    return row < 0 ? "" : xlib_ColorNameTable[row].name;
}
