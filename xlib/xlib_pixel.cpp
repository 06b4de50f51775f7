/*
 * Packs three colour bytes into one pixel value and reads each byte back out, red lowest.
 */
#include <Ravlin/xlib_pixel.h>

int xlib_PixelByRGB(int r, int g, int b) {
    // Unsigned arithmetic: unmasked arguments wrap instead of overflowing.
    const unsigned pixel =
        ((static_cast<unsigned>(b) * 256u) + static_cast<unsigned>(g)) * 256u + static_cast<unsigned>(r);
    return static_cast<int>(pixel);
}

int xlib_RedByPixel(int pixel) {
    return pixel & 0xFF;
}

int xlib_GreenByPixel(int pixel) {
    return (pixel >> 8) & 0xFF;
}

int xlib_BlueByPixel(int pixel) {
    // For example 0x1200FF shifted right by 16 gives 0x12.
    return (pixel >> 16) & 0xFF;
}
