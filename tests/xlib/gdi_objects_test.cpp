// Drawables, GCs and fonts: ownership, handles the layer did not make, and the calls' edge cases.
#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/t_xfont.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Deleter so each pixmap is freed by XFreePixmap even when an ASSERT leaves the test early.
struct t_FreePixmap {
    void operator()(void* pixmap) const { XFreePixmap(nullptr, pixmap); }
};
using t_PixmapPtr = std::unique_ptr<void, t_FreePixmap>;

// A failed XCreatePixmap gives an empty pointer.
t_PixmapPtr NewPixmap(int width = 8, int height = 8) {
    return t_PixmapPtr(XCreatePixmap(nullptr, nullptr, width, height, 24));
}

// Reads one pixel through a 1 by 1 image, freed before returning.
unsigned long PixelOf(Pixmap pixmap, int x, int y) {
    XImage* image = XGetImage(nullptr, pixmap, x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

// Mask 0 changes nothing, so the call serves only as a probe: it returns 1 while the layer still
// knows the GC. The XGCValues lives until the end of the statement.
bool IsLiveGC(GC gc) {
    return XChangeGC(nullptr, gc, 0, &*std::make_unique<XGCValues>()) == 1;
}

// A zeroed local array is not one of the layer's handles, and a freed pixmap no longer is: every
// call rejects them, returning 0 or null, and freeing them does nothing.
TEST(XlibHandles, ForeignAndFreedHandlesAreIgnored) {
    int notOurs[64] = {};
    void* foreign = notOurs;
    EXPECT_EQ(XDrawLine(nullptr, foreign, nullptr, 0, 0, 5, 5), 0);
    EXPECT_EQ(XCreateGC(nullptr, foreign, 0, nullptr), nullptr);
    EXPECT_EQ(XFreePixmap(nullptr, foreign), 0);
    EXPECT_EQ(XQueryFont(nullptr, foreign), nullptr);
    EXPECT_EQ(XGetImage(nullptr, foreign, 0, 0, 1, 1, AllPlanes, ZPixmap), nullptr);
    xlib_FreeGDIObject(foreign);
    xlib_FreeGDIObject(nullptr);
    t_PixmapPtr pixmap = NewPixmap();
    EXPECT_EQ(XDrawPoint(nullptr, pixmap.get(), foreign, 1, 1), 0) << "a foreign GC draws nothing";
    void* freed = XCreatePixmap(nullptr, nullptr, 4, 4, 24);
    XFreePixmap(nullptr, freed);
    EXPECT_EQ(XFillRectangle(nullptr, freed, nullptr, 0, 0, 4, 4), 0);
    // These allocation calls return null.
    EXPECT_EQ(xlib_AllocateGDIObject(5, pixmap.get()), nullptr);
    EXPECT_EQ(xlib_AllocateGDIObject(2, nullptr), nullptr);
}

// Both GCs were made for this pixmap, so freeing it also ends them; IsLiveGC then fails for each.
TEST(XlibHandles, FreeingADrawableFreesTheGCsMadeForIt) {
    void* pixmap = XCreatePixmap(nullptr, nullptr, 4, 4, 24);
    GC first = XCreateGC(nullptr, pixmap, 0, nullptr);
    GC second = XCreateGC(nullptr, pixmap, 0, nullptr);
    ASSERT_TRUE(IsLiveGC(first) && IsLiveGC(second));
    XFreePixmap(nullptr, pixmap);
    EXPECT_FALSE(IsLiveGC(first));
    EXPECT_FALSE(IsLiveGC(second));
}

// The GC is made for other but draws on pixmap; xlib_PixelByRGB(255, 0, 0) gives pixel 0xFF. After
// XFreeGC, drawing with a null GC uses the default GC, whose black is 0.
TEST(XlibHandles, FreeingTheCurrentGCFallsBackToTheDefaultGC) {
    t_PixmapPtr pixmap = NewPixmap();
    t_PixmapPtr other = NewPixmap();
    GC red = XCreateGC(nullptr, other.get(), 0, nullptr);
    XSetForeground(nullptr, red, xlib_PixelByRGB(255, 0, 0));
    XDrawPoint(nullptr, pixmap.get(), red, 1, 1); // pixmap uses a GC it does not own
    EXPECT_EQ(PixelOf(pixmap.get(), 1, 1), 0xFFU);
    XFreeGC(nullptr, red);
    XDrawPoint(nullptr, pixmap.get(), nullptr, 2, 2);
    EXPECT_EQ(PixelOf(pixmap.get(), 2, 2), 0U) << "the default GC draws black";
}

// The GC belongs to a but draws on b; the foreground set after the first draw must reach b's
// second draw at (1, 0).
TEST(XlibHandles, AGCChangeReachesEveryDrawableUsingIt) {
    t_PixmapPtr a = NewPixmap(), b = NewPixmap();
    GC gc = XCreateGC(nullptr, a.get(), 0, nullptr);
    XDrawPoint(nullptr, b.get(), gc, 0, 0);
    XSetForeground(nullptr, gc, 0x00FF00);
    XDrawPoint(nullptr, b.get(), gc, 1, 0);
    EXPECT_EQ(PixelOf(b.get(), 1, 0), 0x00FF00U);
}

// Mask 0 copies nothing and copying a GC onto itself changes nothing, so target keeps foreground 0
// until the real copy gives 0x123456.
TEST(XlibGC, CopyWithTheSameGCOrAnEmptyMaskChangesNothing) {
    t_PixmapPtr pixmap = NewPixmap();
    GC source = XCreateGC(nullptr, pixmap.get(), 0, nullptr);
    GC target = XCreateGC(nullptr, pixmap.get(), 0, nullptr);
    XSetForeground(nullptr, source, 0x123456);
    XCopyGC(nullptr, source, 0, target);
    XCopyGC(nullptr, target, GCForeground, target);
    XGCValues values{};
    XGetGCValues(nullptr, target, GCForeground, &values);
    EXPECT_EQ(values.foreground, 0U);
    XCopyGC(nullptr, source, GCForeground, target);
    XGetGCValues(nullptr, target, GCForeground, &values);
    EXPECT_EQ(values.foreground, 0x123456U);
}

// XOR undoes itself: a pixel toggled k times in a pass is toggled 2k times in all, so the picture
// returns only if every primitive, text included, covers the same pixels in both passes.
TEST(XlibGC, XorDrawingTwiceRestoresThePicture) {
    t_PixmapPtr pixmap = NewPixmap(40, 20);
    GC gc = XCreateGC(nullptr, pixmap.get(), 0, nullptr);
    XSetForeground(nullptr, gc, 0x336699);
    XFillRectangle(nullptr, pixmap.get(), gc, 0, 0, 40, 20);
    XImage* before = XGetImage(nullptr, pixmap.get(), 0, 0, 40, 20, AllPlanes, ZPixmap);
    XSetFunction(nullptr, gc, GXxor);
    XSetForeground(nullptr, gc, 0xFFFFFF);
    XFontStruct* font = XLoadQueryFont(nullptr, "fixed");
    XSetFont(nullptr, gc, font->fid);
    for (int pass = 0; pass < 2; ++pass) {
        XFillRectangle(nullptr, pixmap.get(), gc, 3, 3, 10, 10);
        XDrawLine(nullptr, pixmap.get(), gc, 0, 0, 39, 19);
        XFillArc(nullptr, pixmap.get(), gc, 20, 2, 12, 12, 0, 360 * 64);
        XDrawString(nullptr, pixmap.get(), gc, 2, 15, "Xor", 3);
    }
    XImage* after = XGetImage(nullptr, pixmap.get(), 0, 0, 40, 20, AllPlanes, ZPixmap);
    // ASSERT stops at the first differing pixel instead of reporting up to 800.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(XGetPixel(after, x, y), XGetPixel(before, x, y)) << x << "," << y;
    XDestroyImage(before);
    XDestroyImage(after);
    XFreeFont(nullptr, font);
}

// Depth -1 becomes a huge unsigned value and, like width 0, makes no pixmap; depths 0 and 4 are
// accepted, and depth 1 makes a bitmap.
TEST(XlibPixmaps, SizesAndDepths) {
    struct Case {
        const char* name;
        unsigned int width, height, depth;
        bool made;
    } const cases[] = {{"depth -1", 4, 4, static_cast<unsigned int>(-1), false},
                       {"width 0", 0, 4, 24, false},
                       {"depth 0 takes the screen depth", 4, 4, 0, true},
                       {"depth 4 takes the screen depth", 4, 4, 4, true},
                       {"one bit", 4, 4, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t_PixmapPtr pixmap(XCreatePixmap(nullptr, nullptr, c.width, c.height, c.depth));
        EXPECT_EQ(pixmap != nullptr, c.made);
    }
}

// Kind 1 wraps the widget as a window drawable; XFreePixmap refuses it with 0, and a GC can still
// be made for it afterwards.
TEST(XlibPixmaps, FreePixmapIgnoresAWindowDrawable) {
    QWidget widget;
    void* window = xlib_AllocateGDIObject(1, &widget);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(XFreePixmap(nullptr, window), 0);
    EXPECT_NE(XCreateGC(nullptr, window, 0, nullptr), nullptr) << "still a live drawable";
    xlib_FreeGDIObject(window);
}

// Each 3-pixel row fits one byte: 0x05 read from its low bit gives 1 0 1, and 0x02 gives 0 1 0.
TEST(XlibPixmaps, BitmapDataIsReadLeastSignificantBitFirst) {
    const char bits[] = {0x05, 0x02}; // rows of 3 pixels: 1 0 1, then 0 1 0
    t_PixmapPtr bitmap(XCreateBitmapFromData(nullptr, nullptr, bits, 3, 2));
    XImage* image = XGetImage(nullptr, bitmap.get(), 0, 0, 3, 2, AllPlanes, XYPixmap);
    const unsigned long expected[2][3] = {{1, 0, 1}, {0, 1, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(XGetPixel(image, x, y), expected[y][x]) << x << "," << y;
    XDestroyImage(image);
}

// The points zigzag between x 2 and 30 one row apart per pair: point 63 is (30, 31) and point 64
// is (2, 32). Both counts must fill the inside point (15, 10) black on a white pixmap.
TEST(XlibPolygons, SixtyFiveAndSixtyFourPointsFillAlike) {
    std::vector<XPoint> points;
    for (int i = 0; i < 65; ++i)
        points.push_back(XPoint{static_cast<short>(i % 2 ? 30 : 2), static_cast<short>(i / 2)});
    t_PixmapPtr a = NewPixmap(40, 40), b = NewPixmap(40, 40);
    for (void* p : {a.get(), b.get()}) {
        GC gc = XCreateGC(nullptr, p, 0, nullptr);
        XSetForeground(nullptr, gc, 0xFFFFFF);
        XFillRectangle(nullptr, p, gc, 0, 0, 40, 40);
        XSetForeground(nullptr, gc, 0);
        XFillPolygon(nullptr, p, gc, points.data(), p == a.get() ? 64 : 65, Complex, CoordModeOrigin);
    }
    EXPECT_EQ(PixelOf(a.get(), 15, 10), 0U);
    EXPECT_EQ(PixelOf(b.get(), 15, 10), 0U);
}

// Arcs and dashed lines at the limits of their arguments: the shapes reach far past the pixmap, so
// every rasteriser must clip rather than write outside it, and finish.
struct t_ExtremeCase {
    // A lineWidth of 0 draws thin lines; dash is the single dash length given to XSetDashes.
    const char* name;
    unsigned int lineWidth;
    int lineStyle;
    char dash;
    void (*draw)(Pixmap pixmap, GC gc, int shift);
};

// Each lambda adds shift to its x coordinates: 16 lays the shape across the 32 by 32 pixmap,
// 100000 puts it wholly to the right.
const t_ExtremeCase extremeCases[] = {
    {"huge thin circle", 0, LineSolid, 4,
     [](Pixmap p, GC gc, int s) { XDrawArc(nullptr, p, gc, s - 30000, -30000, 60000, 60000, 0, 360 * 64); }},
    {"huge thin ellipse past the stepper", 0, LineOnOffDash, 1,
     [](Pixmap p, GC gc, int s) { XDrawArc(nullptr, p, gc, s - 500, -20, 1000, 900, 10 * 64, 300 * 64); }},
    {"huge wide partial arc", 40, LineSolid, 4,
     [](Pixmap p, GC gc, int s) {
         XDrawArc(nullptr, p, gc, s - 30000, -100, 60000, 200, 170 * 64, 100 * 64);
     }},
    {"huge dashed wide arc", 7, LineDoubleDash, 1,
     [](Pixmap p, GC gc, int s) { XDrawArc(nullptr, p, gc, s - 3000, -3000, 6000, 6100, 0, 360 * 64); }},
    {"huge filled slices", 0, LineSolid, 4,
     [](Pixmap p, GC gc, int s) {
         XFillArc(nullptr, p, gc, s - 30000, -25, 60000, 50, 10 * 64, 200 * 64);
         XFillArc(nullptr, p, gc, s - 1000, -1000, 2000, 2000, -30 * 64, -300 * 64);
     }},
    {"line width larger than the arc", 300, LineOnOffDash, 3,
     [](Pixmap p, GC gc, int s) { XDrawArc(nullptr, p, gc, s + 10, 10, 4, 6, 45 * 64, 90 * 64); }},
    {"wide dashed polyline of tiny dashes", 90, LineDoubleDash, 1,
     [](Pixmap p, GC gc, int s) {
         // 100000 / 8 is 12500, so x plus or minus 3000 stays within the 32767 limit of a short.
         const int x = s / 8; // points are 16-bit
         XPoint path[4] = {{static_cast<short>(x - 3000), -3000}, {static_cast<short>(x + 3000), 40},
                           {static_cast<short>(x - 40), 3000}, {static_cast<short>(x - 3000), -3000}};
         XDrawLines(nullptr, p, gc, path, 4, CoordModeOrigin);
     }},
    {"sizes that wrap negative", 3, LineSolid, 4,
     [](Pixmap p, GC gc, int s) {
         // 0xFFFFFFF0U is a huge unsigned size that reads as -16 when taken as a signed 32-bit
         // number.
         XDrawArc(nullptr, p, gc, s, 0, 0xFFFFFFF0U, 20, 0, 90 * 64);
         XFillArc(nullptr, p, gc, s, 0, 20, 0xFFFFFFF0U, 0, 90 * 64);
     }},
};

TEST(XlibArcs, ExtremeShapesClipToThePixmapAndLeaveItAloneWhenOutside) {
    for (const t_ExtremeCase& c : extremeCases) {
        SCOPED_TRACE(c.name);
        // Shift 16 only has to finish without writing outside the pixmap; shift 100000 is also
        // checked for changes.
        for (const int shift : {16, 100000}) {
            t_PixmapPtr pixmap = NewPixmap(32, 32);
            GC gc = XCreateGC(nullptr, pixmap.get(), 0, nullptr);
            // Under XOR with white any touched pixel leaves 0x123456, so the grid check sees every
            // stray write it samples.
            XSetForeground(nullptr, gc, 0x123456);
            XFillRectangle(nullptr, pixmap.get(), gc, 0, 0, 32, 32);
            XSetFunction(nullptr, gc, GXxor);
            XSetForeground(nullptr, gc, 0xFFFFFF);
            XSetDashes(nullptr, gc, 0, &c.dash, 1);
            XSetLineAttributes(nullptr, gc, c.lineWidth, c.lineStyle, CapRound, JoinMiter);
            c.draw(pixmap.get(), gc, shift);
            if (shift < 1000)
                continue;
            // Wholly outside: nothing changes.
            for (int y = 0; y < 32; y += 7)
                for (int x = 0; x < 32; x += 7)
                    EXPECT_EQ(PixelOf(pixmap.get(), x, y), 0x123456U) << x << "," << y;
        }
    }
}

} // namespace
