// The pixel model: red in the low byte, green in the second, blue in the third.
#include <Ravlin/xlib_pixel.h>

#include <gtest/gtest.h>

namespace {

struct RgbCase {
    const char* name;
    int r, g, b;
    int pixel;
};

// 0x12, 0x34 and 0x56 pack to 0x563412, with red in the low byte.
const RgbCase rgbCases[] = {
    {"pure red", 255, 0, 0, 255},
    {"pure green", 0, 255, 0, 0xFF00},
    {"pure blue", 0, 0, 255, 0xFF0000},
    {"mixed", 0x12, 0x34, 0x56, 0x563412},
    {"black", 0, 0, 0, 0},
};

TEST(Pixel, ByRgbPacksRedLowBlueHigh) {
    for (const RgbCase& c : rgbCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xlib_PixelByRGB(c.r, c.g, c.b), c.pixel);
        EXPECT_EQ(xlib_RedByPixel(c.pixel), c.r);
        EXPECT_EQ(xlib_GreenByPixel(c.pixel), c.g);
        EXPECT_EQ(xlib_BlueByPixel(c.pixel), c.b);
    }
}

TEST(Pixel, ArgumentsAreNotMasked) {
    // No masking: 256 as red carries into the green byte, and 0x1000 as blue becomes 0x10000000.
    EXPECT_EQ(xlib_PixelByRGB(256, 0, 0), 0x100);
    EXPECT_EQ(xlib_PixelByRGB(0, 0, 0x1000), 0x10000000);
    // -1 as red fills every bit, so the pixel is -1.
    EXPECT_EQ(xlib_PixelByRGB(-1, 0, 0), -1);
}

TEST(Pixel, ComponentsIgnoreTheOtherBytes) {
    EXPECT_EQ(xlib_BlueByPixel(0xFF0000), 255);
    // Whatever xlib_NoColor holds, each component of it reads as 0.
    EXPECT_EQ(xlib_RedByPixel(xlib_NoColor), 0);
    EXPECT_EQ(xlib_GreenByPixel(xlib_NoColor), 0);
    EXPECT_EQ(xlib_BlueByPixel(xlib_NoColor), 0);
    // -1 has every bit set; blue reads only the third byte, 255.
    EXPECT_EQ(xlib_BlueByPixel(-1), 255);
}

} // namespace
