// Legacy-style programs that make colour maps, fonts, images and cursors through the API.
#include "toolkit_support.h"

#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xvo_colormap.h>
#include <Ravlin/xvo_font.h>
#include <Ravlin/xvo_image.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the attribute value as a pointer-sized integer so tests can compare numbers directly;
// argument defaults to 0 for attributes that take no index.
std::intptr_t Get(void* object, unsigned int attribute, std::intptr_t argument = 0) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute, argument));
}

// Counts the changes an object reports to a referrer.
struct t_Watch {
    // Built through the API with the TEST_COUNTED type, so RegisterTestTypes must have run; its
    // changes counter only counts reports with code 1.
    t_CountedObject* watcher = static_cast<t_CountedObject*>(xv_create(nullptr, TEST_COUNTED, 0));
    RavlinObject* watched;
    explicit t_Watch(void* object) : watched(static_cast<RavlinObject*>(object)) { watched->AddReference(watcher); }
    ~t_Watch() {
        // The tests destroy the watched object before the watch leaves scope, so the reference is
        // only released while the handle still resolves.
        if (RavlinObject::FromHandle(watched)) watched->ReleaseReference(watcher);
        xv_destroy(watcher);
    }
};

TEST(ServerColorMap, NamedColoursFillFromEntryFourUpToTheCount) {
    struct t_Case {
        const char* name;
        int count;
        bool startAtZero;
        std::vector<int> filled;
    };
    // Without start-at-zero, named colours go in from entry 4. With count 5, only entry 4 is
    // inside the map, so green and blue are dropped; with start-at-zero, they fill 0, 1, 2.
    const t_Case cases[] = {{"count 8", 8, false, {4, 5, 6}}, {"count 5", 5, false, {4}}, {"from zero", 8, true, {0, 1, 2}}};
    for (const t_Case& c : cases) {
        void* cms = xv_create(nullptr, CMS, CMS_SIZE, 8, CMS_START_AT_ZERO, c.startAtZero, 0);
        xv_set(cms, CMS_SIZE, c.count, 0);
        t_Watch watch(cms);
        // The list ends at nullptr. The CMS_PIXEL set in the same call also folds into the single
        // report counted below.
        xv_set(cms, CMS_NAMED_COLORS, "red", "green", "blue", nullptr, CMS_PIXEL, 3, 77, 0);
        EXPECT_EQ(watch.watcher->changes, 1) << c.name; // one report for the whole list
        const int expected[] = {xlib_GetColorByName("red"), xlib_GetColorByName("green"), xlib_GetColorByName("blue")};
        for (std::size_t k = 0; k < c.filled.size(); ++k)
            EXPECT_EQ(Get(cms, CMS_PIXEL, c.filled[k]), expected[k]) << c.name << " " << k;
        EXPECT_EQ(Get(cms, CMS_COLOR_COUNT), c.count);
        xv_destroy(cms);
    }
}

TEST(ServerColorMap, IndexesOutsideTheMapAndNegativeCounts) {
    void* cms = xv_create(nullptr, CMS, CMS_SIZE, 8, 0);
    // Index 99 lies outside the 8 entries: reading it gives 0, and the set below is dropped.
    EXPECT_EQ(Get(cms, CMS_PIXEL, 99), 0);
    xv_set(cms, CMS_PIXEL, 99, 5, CMS_BACKGROUND_PIXEL, 0x123456, CMS_FOREGROUND_PIXEL, 0x654321, 0);
    EXPECT_EQ(Get(cms, CMS_BACKGROUND_PIXEL), 0x123456);
    // The foreground pixel lands in the last entry (size 8 gives entry 7), and the background
    // pixel lands in entry 0.
    EXPECT_EQ(Get(cms, CMS_PIXEL, 7), 0x654321);
    const auto* entries = reinterpret_cast<const std::uint32_t*>(Get(cms, CMS_INDEX_TABLE));
    EXPECT_EQ(entries[0], 0x123456u);
    auto* map = static_cast<xvo_ColorMap*>(cms);
    // The pixel keeps red in its low byte: 0x123456 reads as red 0x56, green 0x34, blue 0x12.
    EXPECT_EQ(map->ColorAt(0), QColor(0x56, 0x34, 0x12));
    // One past the end gives an invalid colour rather than a value.
    EXPECT_FALSE(map->ColorAt(8).isValid());
    // A negative size is clamped to an empty map.
    xv_set(cms, CMS_SIZE, -3, 0);
    EXPECT_EQ(Get(cms, CMS_SIZE), 0);
    xv_set(cms, CMS_SIZE, 8, 0); // entries that come back are 0
    EXPECT_EQ(Get(cms, CMS_PIXEL, 0), 0);
    // Four RGB triples fill entries 4 to 7, so the first triple is read back at 4 and the last at
    // 7.
    const unsigned char rgb[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    xv_set(cms, CMS_COLORS, rgb, XV_NAME, "mine", 0);
    EXPECT_EQ(Get(cms, CMS_PIXEL, 4), xlib_PixelByRGB(1, 2, 3));
    EXPECT_EQ(Get(cms, CMS_PIXEL, 7), xlib_PixelByRGB(10, 11, 12));
    EXPECT_STREQ(reinterpret_cast<const char*>(Get(cms, XV_NAME)), "mine");
    xv_destroy(cms);
}

TEST(ServerFont, FamiliesAndStyles) {
    void* font = xv_create(nullptr, FONT, 0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(xv_find(static_cast<RavlinObject*>(font), CMS), nullptr);
    // The family name alone decides fixed pitch: "lucida2" sets the flag and "lucida" clears it.
    xv_set(font, FONT_FAMILY, "lucida2", 0);
    EXPECT_TRUE(static_cast<xvo_Font*>(font)->Style() & XFS_FixedPitch);
    xv_set(font, FONT_FAMILY, "lucida", 0);
    EXPECT_FALSE(static_cast<xvo_Font*>(font)->Style() & XFS_FixedPitch);
    xv_set(font, FONT_STYLE, FONT_STYLE_BOLD_ITALIC, 0);
    // The style reads back as a raw number, and the Qt font follows it with italic on.
    EXPECT_EQ(Get(font, FONT_STYLE), 6);
    EXPECT_TRUE(static_cast<xvo_Font*>(font)->Font().italic());
    xv_set(font, FONT_STYLE, 99, 0); // consumed, no effect
    EXPECT_EQ(Get(font, FONT_STYLE), 6);
    xv_set(font, FONT_STYLE, FONT_STYLE_NORMAL, 0);
    EXPECT_EQ(Get(font, FONT_STYLE), 2);
    xv_destroy(font);
}

// The application font is changed globally, so it is restored before the font object goes.
TEST(ServerFont, ApplicationBoldFontReportsBoldAfterStyleOne) {
    const QFont saved = QApplication::font();
    QFont bold = saved;
    bold.setBold(true);
    QApplication::setFont(bold);
    void* font = xv_create(nullptr, FONT, FONT_STYLE, FONT_STYLE_NORMAL, FONT_STYLE, FONT_STYLE_DEFAULT, 0);
    // With the application font bold, the default style reads back as 3 instead of the 2 seen for
    // normal; EXPECT rather than ASSERT lets the restore below always run.
    EXPECT_EQ(Get(font, FONT_STYLE), 3);
    QApplication::setFont(saved);
    xv_destroy(font);
}

TEST(ServerFont, SizesAndScales) {
    void* font = xv_create(nullptr, FONT, FONT_SIZE, 20, 0);
    // Gives the other font four scale sizes for FONT_RESCALE_OF to pick from.
    void* other = xv_create(nullptr, FONT, FONT_SCALE_SIZES, 11, 13, 17, 23, 0);
    t_Watch watch(font);
    EXPECT_EQ(Get(font, FONT_SIZE), 20);
    // Zero and negative sizes are ignored, and setting 20 again equals the current size, so no
    // change is reported.
    xv_set(font, FONT_SIZE, 0, FONT_SIZE, -4, FONT_SIZE, 20, 0);
    EXPECT_EQ(watch.watcher->changes, 0);
    xv_set(font, FONT_RESCALE_OF, other, 13, 0); // no such scale: unchanged
    EXPECT_EQ(Get(font, FONT_SIZE), 20);
    // The large scale is the third listed size, 17.
    xv_set(font, FONT_RESCALE_OF, other, FONT_SCALE_LARGE, 0);
    EXPECT_EQ(Get(font, FONT_SIZE), 17);
    // A null source font leaves the size as it is.
    xv_set(font, FONT_RESCALE_OF, nullptr, FONT_SCALE_SMALL, 0);
    EXPECT_EQ(Get(font, FONT_SIZE), 17);
    // Only the rescale to 17 produced a report.
    EXPECT_EQ(watch.watcher->changes, 1);
    EXPECT_GT(Get(font, FONT_DEFAULT_CHAR_HEIGHT), 0);
    EXPECT_GT(Get(font, FONT_CHAR_WIDTH, 'W'), Get(font, FONT_CHAR_WIDTH, 'i'));
    int size[2] = {-1, -1};
    // The dimensions are written into the array and the call itself returns null; the -1 start
    // values show that both were filled.
    EXPECT_EQ(xv_get(font, FONT_STRING_DIMS, "Hello", size), nullptr);
    EXPECT_GT(size[0], 0);
    EXPECT_GT(size[1], 0);
    EXPECT_NE(xv_get(font, XV_XID), nullptr);
    EXPECT_NE(xv_get(font, FONT_INFO), nullptr);
    xv_destroy(font);
    xv_destroy(other);
}

TEST(ServerFont, NameIsStoredAndFontNameDoesNotWork) {
    t_DebugCapture debug;
    // The name is stored under XV_NAME, while FONT_NAME is refused on both set and get, each with
    // one message line.
    void* font = xv_create(nullptr, FONT, XV_NAME, "fixed", FONT_NAME, "x", 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(Get(font, XV_NAME)), "fixed");
    EXPECT_EQ(Get(font, FONT_NAME), 0);
    EXPECT_EQ(debug.Lines(), (std::vector<std::string>{"Message: set 'FONT_NAME' property not work\n",
                                                        "Message: get 'FONT_NAME' property not work\n"}));
    xv_destroy(font);
}

TEST(ServerImage, ResizeRecreatesThenScales) {
    void* image = xv_create(nullptr, SERVER_IMAGE, 0);
    xv_set(image, XV_WIDTH, 32, 0);
    EXPECT_EQ(Get(image, XV_WIDTH), 32);
    // With only a width, the height stays 0.
    EXPECT_EQ(Get(image, XV_HEIGHT), 0);
    xv_set(image, XV_HEIGHT, 16, 0);
    // The picture pointer is taken once and checked after the later resize, so the resize must
    // change this same QImage.
    QImage* picture = static_cast<xvo_Image*>(image)->Image();
    EXPECT_EQ(picture->size(), QSize(32, 16));
    xv_set(image, XV_WIDTH, 64, 0);
    EXPECT_EQ(picture->size(), QSize(64, 16));
    EXPECT_EQ(Get(image, SERVER_IMAGE_DEPTH), 32); // smooth scaling gives a true-colour picture
    // Depths 0 and 33 are rejected, leaving 32.
    xv_set(image, SERVER_IMAGE_DEPTH, 0, SERVER_IMAGE_DEPTH, 33, 0);
    EXPECT_EQ(Get(image, SERVER_IMAGE_DEPTH), 32);
    xv_set(image, SERVER_IMAGE_DEPTH, 8, 0);
    EXPECT_EQ(Get(image, SERVER_IMAGE_DEPTH), 8);
    // Setting depth 8 converts the picture to an indexed format.
    EXPECT_EQ(picture->format(), QImage::Format_Indexed8);
    xv_destroy(image);
}

TEST(ServerImage, BitsAreUsedInPlaceWithTheColourMap) {
    // Static because the image uses this buffer in place and it must outlive the image. Each row
    // of 8 pixels takes one byte padded to four, most significant bit first.
    static unsigned char bits[4 * 2] = {0x80, 0, 0, 0, 0x01, 0, 0, 0}; // rows padded to 32 bits
    // Entry 0 is white and entry 1 is red, so set bits draw red.
    void* cms = xv_create(nullptr, CMS, CMS_SIZE, 2, CMS_START_AT_ZERO, 1, CMS_NAMED_COLORS, "white", "red", nullptr, 0);
    void* image = xv_create(nullptr, SERVER_IMAGE, XV_WIDTH, 8, XV_HEIGHT, 2, SERVER_IMAGE_CMS, cms,
                            SERVER_IMAGE_BITS, bits, 0);
    // The image holds the only reference to the colour map.
    EXPECT_EQ(Get(cms, XV_REF_COUNT), 1);
    const QImage* picture = static_cast<xvo_Image*>(image)->Image();
    ASSERT_EQ(picture->size(), QSize(8, 2));
    EXPECT_EQ(picture->constBits(), bits);
    EXPECT_EQ(picture->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture->pixelColor(1, 0), QColor(Qt::white));
    // 0x01 in row 1 is its last pixel, x = 7.
    EXPECT_EQ(picture->pixelColor(7, 1), QColor(Qt::red));
    // The unowned colour map goes when the image lets go of it.
    xv_destroy(image);
    EXPECT_EQ(RavlinObject::FromHandle(cms), nullptr);
}

TEST(ServerImage, LoadsFilesAndIgnoresMissingOnes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QImage source(5, 3, QImage::Format_RGB32);
    source.fill(Qt::blue);
    ASSERT_TRUE(source.save(path));
    void* image = xv_create(nullptr, SERVER_IMAGE, SERVER_IMAGE_BITMAP_FILE, path.toLocal8Bit().constData(), 0);
    EXPECT_EQ(Get(image, XV_WIDTH), 5);
    EXPECT_EQ(Get(image, XV_HEIGHT), 3);
    // A missing file leaves the earlier picture and size in place.
    xv_set(image, SERVER_IMAGE_BITMAP_FILE, "/no/such/file.png", 0);
    EXPECT_EQ(Get(image, XV_WIDTH), 5);
    xv_destroy(image);
}

TEST(ServerCursor, SettingsAreIgnoredWithInfoLines) {
    t_DebugCapture debug;
    // The cursor accepts these attributes only to log them.
    void* cursor = xv_create(nullptr, CURSOR, CURSOR_XHOT, 3, DND_CURSOR, 0, 0);
    EXPECT_EQ(Get(cursor, CURSOR_OP), 0);
    // Its type is still reported even though its other attributes are ignored.
    EXPECT_EQ(Get(cursor, XV_TYPE), CURSOR);
    EXPECT_EQ(debug.Lines(), (std::vector<std::string>{"Info: List property: 'CURSOR_XHOT' ignored.\n",
                                                        "Info: List property: 'DND_CURSOR' ignored.\n",
                                                        "Info: List property (get): 'CURSOR_OP' ignored.\n"}));
    xv_destroy(cursor);
}

TEST(ServerObjects, RefuseChildren) {
    void* cms = xv_create(nullptr, CMS, 0);
    // The font is created with the colour map as owner, but it gets no owner, so it outlives the
    // colour map and is destroyed on its own.
    void* font = xv_create(cms, FONT, 0);
    EXPECT_EQ(xv_get(font, XV_OWNER), nullptr);
    xv_destroy(cms);
    xv_destroy(font);
}

} // namespace
