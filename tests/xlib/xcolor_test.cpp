// The Xlib colour record and XAllocColor, XParseColor, XLookupColor.
#include <Ravlin/xlib_xcolor.h>

#include <Ravlin/xlib_pixel.h>

#include <cstddef>
#include <gtest/gtest.h>

namespace {

// Each field starts at a non-default value, pad included, so a test can see whether a call wrote a
// field or left it alone.
constexpr XColor untouched{0xDEADBEEF, 1, 2, 3, 0x40, 0x55};

// Every successful parse and every failed one is expected to set all three Do flags and clear pad.
void ExpectRecord(const XColor& color, unsigned long pixel, unsigned short r, unsigned short g,
                  unsigned short b) {
    EXPECT_EQ(color.pixel, pixel);
    EXPECT_EQ(color.red, r);
    EXPECT_EQ(color.green, g);
    EXPECT_EQ(color.blue, b);
    EXPECT_EQ(color.flags, DoRed | DoGreen | DoBlue);
    EXPECT_EQ(color.pad, 0);
}

// Checks only pixel, red, flags and pad. That is enough to tell a record that was never written
// from one filled with zeros and flags.
void ExpectUntouched(const XColor& color) {
    EXPECT_EQ(color.pixel, untouched.pixel);
    EXPECT_EQ(color.red, untouched.red);
    EXPECT_EQ(color.flags, untouched.flags);
    EXPECT_EQ(color.pad, untouched.pad);
}

// The offsets are built from sizeof(unsigned long), so the layout pixel, three 16-bit channels,
// flags, pad also holds where long is not 8 bytes.
TEST(XColorRecord, KeepsXlibFieldOrderOnLp64) {
    EXPECT_EQ(offsetof(XColor, pixel), 0u);
    EXPECT_EQ(offsetof(XColor, red), sizeof(unsigned long));
    EXPECT_EQ(offsetof(XColor, green), sizeof(unsigned long) + 2);
    EXPECT_EQ(offsetof(XColor, blue), sizeof(unsigned long) + 4);
    EXPECT_EQ(offsetof(XColor, flags), sizeof(unsigned long) + 6);
    EXPECT_EQ(offsetof(XColor, pad), sizeof(unsigned long) + 7);
}

TEST(XParseColor, FillsTheRecordOfAName) {
    XColor color = untouched;
    EXPECT_EQ(XParseColor(nullptr, nullptr, "navy", &color), 1);
    // Pixels pack channel high bytes as blue<<16 | green<<8 | red: navy's blue 0x8000 gives 0x80
    // in the top byte, so 0x800000.
    ExpectRecord(color, 0x800000, 0, 0, 0x8000);
}

TEST(XParseColor, FillsTheRecordOfAColourString) {
    XColor color = untouched;
    EXPECT_EQ(XParseColor(nullptr, nullptr, "#FF8001", &color), 1);
    // Two digits per channel are shifted up by 8: FF becomes 0xFF00 and 01 becomes 0x0100. The
    // pixel then takes the high bytes in blue, green, red order: 0x01, 0x80, 0xFF gives 0x0180FF.
    ExpectRecord(color, 0x0180FF, 0xFF00, 0x8000, 0x0100);
}

TEST(XParseColor, HashFormsKeepEveryDigitTheyGive) {
    struct Case {
        const char* text;
        unsigned long pixel;
        unsigned short r, g, b;
    };
    // One digit per channel is shifted by 12 (f to 0xF000), three digits by 4 (0ff to 0x0FF0) and
    // four are kept as they are. The pixel uses only high bytes, so 0x00FF yields 0 and 0x0FF0
    // yields 0x0F.
    const Case cases[] = {
        {"#f80", 0x0080F0, 0xF000, 0x8000, 0x0000},
        {"#123456789abc", 0x9A5612, 0x1234, 0x5678, 0x9ABC},
        {"#00ff00ff00ff", 0x000000, 0x00FF, 0x00FF, 0x00FF},
        {"#0ff0ff0ff", 0x0F0F0F, 0x0FF0, 0x0FF0, 0x0FF0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        XColor color = untouched;
        EXPECT_EQ(XParseColor(nullptr, nullptr, c.text, &color), 1);
        ExpectRecord(color, c.pixel, c.r, c.g, c.b);
        XColor exact = untouched, screen = untouched;
        EXPECT_EQ(XLookupColor(nullptr, nullptr, c.text, &exact, &screen), 1);
        ExpectRecord(exact, c.pixel, c.r, c.g, c.b);
        ExpectRecord(screen, c.pixel, c.r, c.g, c.b);
    }
}

TEST(XParseColor, NonColourFillsNoColourAndFails) {
    // "#12345" has five digits, which do not split into three equal channels, so it fails like an
    // unknown name or a null string.
    for (const char* colorString : {"no such colour", "#12345", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(colorString ? colorString : "null");
        XColor color = untouched;
        EXPECT_EQ(XParseColor(nullptr, nullptr, colorString, &color), 0);
        // Failure still writes the record: pixel becomes xlib_NoColor, the channels 0, the flags
        // all set and pad 0.
        ExpectRecord(color, static_cast<unsigned long>(xlib_NoColor), 0, 0, 0);
    }
}

TEST(XParseColor, NullRecordFails) {
    EXPECT_EQ(XParseColor(nullptr, nullptr, "navy", nullptr), 0);
}

TEST(XLookupColor, FillsEachGivenRecord) {
    XColor exact = untouched;
    XColor screen = untouched;
    EXPECT_EQ(XLookupColor(nullptr, nullptr, "snow", &exact, &screen), 1);
    ExpectRecord(exact, 0xFAFAFF, 0xFF00, 0xFA00, 0xFA00);
    ExpectRecord(screen, 0xFAFAFF, 0xFF00, 0xFA00, 0xFA00);
    // A null exact record is skipped while screen is still filled, and the call still reports
    // success when both are null.
    EXPECT_EQ(XLookupColor(nullptr, nullptr, "navy", nullptr, &screen), 1);
    ExpectRecord(screen, 0x800000, 0, 0, 0x8000);
    EXPECT_EQ(XLookupColor(nullptr, nullptr, "navy", nullptr, nullptr), 1);
}

TEST(XLookupColor, NonColourFillsNoColourAndFails) {
    XColor exact = untouched;
    // The name has two spaces between its words, and the test expects that to fail.
    EXPECT_EQ(XLookupColor(nullptr, nullptr, "ghost  white", &exact, nullptr), 0);
    ExpectRecord(exact, static_cast<unsigned long>(xlib_NoColor), 0, 0, 0);
}

TEST(XLookupColor, NullNameFailsAndFillsNothing) {
    XColor exact = untouched;
    XColor screen = untouched;
    // A null name differs from XParseColor's null string: neither record is touched.
    EXPECT_EQ(XLookupColor(nullptr, nullptr, nullptr, &exact, &screen), 0);
    ExpectUntouched(exact);
    ExpectUntouched(screen);
}

struct AllocCase {
    const char* name;
    char flags;
    unsigned short r, g, b;
    unsigned long pixel;
};

// Only flagged channels reach the pixel, and only their high bytes. With red and blue flagged at
// 0xFFFF, the pixel is 0xFF00FF. Green alone at 0x00FF gives 0. Unknown bits such as 0xF8 are
// ignored, so green alone gives 0xFF00.
const AllocCase allocCases[] = {
    {"red and blue flagged", DoRed | DoBlue, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF00FF},
    {"all flagged", DoRed | DoGreen | DoBlue, 0x1234, 0x5678, 0x9ABC, 0x9A5612},
    {"none flagged", 0, 0xFFFF, 0xFFFF, 0xFFFF, 0},
    {"low byte dropped", DoGreen, 0, 0x00FF, 0, 0},
    {"unknown flag bits ignored", static_cast<char>(0xF8 | DoGreen), 0xFFFF, 0xFFFF, 0xFFFF, 0xFF00},
};

TEST(XAllocColor, PixelFromFlaggedHighBytes) {
    for (const AllocCase& c : allocCases) {
        SCOPED_TRACE(c.name);
        XColor color{0, c.r, c.g, c.b, c.flags, 0x55};
        EXPECT_EQ(XAllocColor(nullptr, nullptr, &color), 1);
        EXPECT_EQ(color.pixel, c.pixel);
        EXPECT_EQ(color.red, c.r);
        EXPECT_EQ(color.flags, c.flags);
        // XAllocColor writes only pixel: the channels, the flags and even a nonzero pad come back
        // as they went in.
        EXPECT_EQ(color.pad, 0x55);
    }
    EXPECT_EQ(XAllocColor(nullptr, nullptr, nullptr), 0);
}

} // namespace
