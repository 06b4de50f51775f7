// Client-side images: pixel access at the edges, sub-images and adding to pixels.
#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/t_xfont.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 4 by 3 image of 32-bit pixels over the caller's words; coordinates one past any edge write
// nothing (result 0) and read 0.
TEST(XlibImages, PixelsOutsideReadZeroAndIgnoreWrites) {
    std::vector<unsigned int> words(4 * 3);
    XImage* image = XCreateImage(nullptr, nullptr, 24, ZPixmap, 0, reinterpret_cast<char*>(words.data()), 4, 3, 32, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(XPutPixel(image, 1, 2, 0xABCDEF), 1);
    EXPECT_EQ(XGetPixel(image, 1, 2), 0xABCDEFU);
    // One coordinate past each of the four edges.
    for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
        EXPECT_EQ(XPutPixel(image, x, y, 7), 0);
        EXPECT_EQ(XGetPixel(image, x, y), 0U);
    }
    XDestroyImage(image); // the words stay the caller's
    // Rows are 4 words, so pixel (1, 2) is word 2*4+1 = 9; the value written in place is still
    // there after XDestroyImage.
    EXPECT_EQ(words[2 * 4 + 1], 0xABCDEFU);
    EXPECT_EQ(XGetPixel(nullptr, 0, 0), 0U);
}

// bytes_per_line 0 makes XCreateImage compute the row length. Traced: 9 one-bit pixels pad to one
// 16-bit unit, 2 bytes; 17 pixels need three bytes, padded to two 16-bit units, 4 bytes; 5 pixels
// of 32 bits take 20 bytes.
TEST(XlibImages, RowLengthsWhenTheCallerGivesNone) {
    struct Case {
        const char* name;
        int format;
        unsigned int width;
        int bytesPerLine, bitmapPad, bitsPerPixel;
    } const cases[] = {{"one-bit rows padded to 16 bits", XYBitmap, 9, 2, 16, 1},
                       {"one-bit rows of three bytes", XYPixmap, 17, 4, 16, 1},
                       {"one word a pixel", ZPixmap, 5, 20, 32, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XImage* image = XCreateImage(nullptr, nullptr, 24, c.format, 0, nullptr, c.width, 2, 32, 0);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->bytes_per_line, c.bytesPerLine);
        EXPECT_EQ(image->bitmap_pad, c.bitmapPad);
        EXPECT_EQ(image->bits_per_pixel, c.bitsPerPixel);
        // The image was created without data, yet reading it returns 0 rather than failing.
        EXPECT_EQ(XGetPixel(image, 0, 0), 0U) << "no data reads as 0";
        XDestroyImage(image);
    }
}

// An 8 by 2 one-bit image with one byte per row. Adding the even value 2 leaves every bit; adding
// 1 flips every bit, so 0x0F becomes 0xF0 and 0xF0 becomes 0x0F.
TEST(XlibImages, AddPixelInvertsOneBitImagesOnOddValues) {
    unsigned char bits[2] = {0x0F, 0xF0};
    XImage* image = XCreateImage(nullptr, nullptr, 1, XYBitmap, 0, reinterpret_cast<char*>(bits), 8, 2, 8, 1);
    XAddPixel(image, 2);
    EXPECT_EQ(bits[0], 0x0F);
    XAddPixel(image, 1);
    EXPECT_EQ(bits[0], 0xF0);
    EXPECT_EQ(bits[1], 0x0F);
    XDestroyImage(image);
}

TEST(XlibImages, SubImageAtNegativeColumnsLeavesThemClear) {
    unsigned char bits[1] = {0x01}; // column 0 set
    XImage* image = XCreateImage(nullptr, nullptr, 1, XYBitmap, 0, reinterpret_cast<char*>(bits), 8, 1, 8, 1);
    // A sub-image starting two columns left of the source: its columns 0 and 1 lie outside and
    // stay 0, and its column 2 maps to source column 0, the set pixel.
    XImage* sub = XSubImage(image, -2, 0, 8, 1);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(XGetPixel(sub, 0, 0), 0U);
    EXPECT_EQ(XGetPixel(sub, 1, 0), 0U);
    EXPECT_EQ(XGetPixel(sub, 2, 0), 1U);
    XDestroyImage(sub);
    XDestroyImage(image);
}

// Names of the X server's bitmap fonts load those fonts, with their metrics; patterns match without
// regard to case. (Their glyphs and metrics are compared with the X server's by the conformance test.)
TEST(XlibFonts, CoreFontNamesLoadTheBitmapFonts) {
    // The fonts are fixed-width, so "MM" is twice one advance: 6 for fixed, 9 for 9x15, 10 for
    // 10x20 and 5 for the 7-pixel font.
    struct Case {
        const char* name;
        int ascent, descent, width; // width of "MM"
    } const cases[] = {{"fixed", 11, 2, 12},
                       {"9x15", 12, 3, 18},
                       {"10X20", 16, 4, 20},
                       {"-MISC-Fixed-*-r-*--20-*", 16, 4, 20},
                       {"-misc-fixed-medium-r-normal--7-70-75-75-c-50-iso8859-1", 6, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XFontStruct* record = XLoadQueryFont(nullptr, c.name);
        ASSERT_NE(record, nullptr);
        // The fid handle leads back to the same record rather than a new one.
        EXPECT_EQ(XQueryFont(nullptr, record->fid), record);
        // A non-null CoreFont shows a bitmap font was loaded, not the platform fallback.
        EXPECT_NE(static_cast<WXLib::t_XFont*>(record->fid)->CoreFont(), nullptr);
        EXPECT_EQ(record->ascent, c.ascent);
        EXPECT_EQ(record->descent, c.descent);
        EXPECT_EQ(XTextWidth(record, "MM", 2), c.width);
        ASSERT_NE(record->per_char, nullptr);
        // per_char starts at min_char_or_byte2, so 'M' is indexed relative to the first character.
        EXPECT_EQ(record->per_char['M' - record->min_char_or_byte2].width, c.width / 2);
        XFreeFont(nullptr, record);
    }
}

// A name without a bitmap font gets the nearest platform font: family, weight, slant and pixel size
// from the name where it gives them.
TEST(XlibFonts, OtherNamesFallBackToAPlatformFont) {
    // pixels -1 is what QFont reports when its size is set in points, as the default font's is.
    struct Case {
        const char* name;
        const char* family; // null: the default family
        bool bold, italic;
        int pixels; // -1: the default size
    } const cases[] = {{"-nosuch-courier-bold-o-normal--23-*", "courier", true, true, 23},
                       {"-nosuch-*-medium-r-normal--31-*", nullptr, false, false, 31},
                       {"nosuchalias", nullptr, false, false, -1}};
    // A default QFont supplies the family and size expected where the name gives none.
    const QFont defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XFontStruct* record = XLoadQueryFont(nullptr, c.name);
        ASSERT_NE(record, nullptr);
        const auto* object = static_cast<WXLib::t_XFont*>(record->fid);
        // A null CoreFont marks the platform fallback.
        EXPECT_EQ(object->CoreFont(), nullptr);
        const QFont* font = object->PlatformFont();
        EXPECT_EQ(font->family(), c.family ? QString::fromLatin1(c.family) : defaults.family());
        EXPECT_EQ(font->bold(), c.bold);
        EXPECT_EQ(font->italic(), c.italic);
        EXPECT_EQ(font->pixelSize(), c.pixels);
        EXPECT_GT(record->ascent, 0);
        // "MM" must be wider than "M", so the fallback font has real advances.
        EXPECT_GT(XTextWidth(record, "MM", 2), XTextWidth(record, "M", 1));
        XFreeFont(nullptr, record);
    }
    // A null name loads nothing, and a null font measures 0.
    EXPECT_EQ(XLoadQueryFont(nullptr, nullptr), nullptr);
    EXPECT_EQ(XTextWidth(nullptr, "M", 1), 0);
}

// X's overall metrics: bearings from the start point over the whole string, the largest ascent and
// descent, the advances summed; characters the font lacks count as its default character.
TEST(XlibFonts, TextExtentsOfACoreFont) {
    XFontStruct* record = XLoadQueryFont(nullptr, "fixed");
    ASSERT_NE(record, nullptr);
    int direction = -1, ascent = 0, descent = 0;
    XCharStruct overall{};
    // "Tg" in fixed: width 12 is two 6-pixel advances; overall ascent comes from 'T' and descent
    // from 'g', while ascent and descent get the font's 11 and 2.
    ASSERT_EQ(XTextExtents(record, "Tg", 2, &direction, &ascent, &descent, &overall), 1);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(ascent, 11);
    EXPECT_EQ(descent, 2);
    EXPECT_EQ(overall.width, 12);
    EXPECT_EQ(overall.ascent, record->per_char['T' - record->min_char_or_byte2].ascent);
    EXPECT_EQ(overall.descent, record->per_char['g' - record->min_char_or_byte2].descent);
    // Bearings are measured from the start point, so the right bearing is the first advance 6 plus
    // 'g''s own right bearing.
    EXPECT_EQ(overall.rbearing, 6 + record->per_char['g' - record->min_char_or_byte2].rbearing);
    // An empty string still succeeds, with width 0.
    ASSERT_EQ(XTextExtents(record, "", 0, &direction, &ascent, &descent, &overall), 1);
    EXPECT_EQ(overall.width, 0);
    // A null direction pointer or a null font makes the call return 0.
    EXPECT_EQ(XTextExtents(record, "x", 1, nullptr, &ascent, &descent, &overall), 0);
    EXPECT_EQ(XTextExtents(nullptr, "x", 1, &direction, &ascent, &descent, &overall), 0);
    XFreeFont(nullptr, record);
}

// The layer has no error texts, default GC, regions or error handlers: each call gives 0 or null,
// and the error text buffer is emptied.
TEST(XlibInert, ErrorsRegionsAndDefaultGCGiveNothing) {
    char buffer[4] = "abc";
    EXPECT_EQ(XGetErrorText(nullptr, 1, buffer, 4), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(XDefaultGC(nullptr, 0), nullptr);
    EXPECT_EQ(XCreateRegion(), nullptr);
    EXPECT_EQ(XSetErrorHandler(nullptr), nullptr);
    EXPECT_EQ(XGetFontProperty(nullptr, 0, nullptr), 0);
}

} // namespace
