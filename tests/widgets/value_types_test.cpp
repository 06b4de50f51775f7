/*
 * Tests the value types t_Point, t_Rect and t_Color. Points hold whole numbers, so scaling
 * truncates toward zero, and a zero divisor is ignored. t_Rect holds left, top, right and bottom
 * with the right and bottom edges outside, which is why a QRect maps to a rect one larger at those
 * edges. t_Color keeps clamped red, green and blue beside separate Null, Default and System flags.
 * A System colour takes its red, green and blue from a procedure set through SetSystemColorProc.
 */
#include <VornType/t_color.h>
#include <VornType/t_rect.h>
#include <VornType/vorntypes_syscolor.h>
#include <VornType/vplat_syscolor.h>

#include <gtest/gtest.h>

namespace {

// ---- t_Point ----

TEST(Point, ArithmeticTruncatesTowardZero) {
    t_Point p(7, -7);
    // 7 × 0.5 is 3.5 and -7 × 0.5 is -3.5, truncated toward zero to 3 and -3; dividing by 2 then
    // gives 1 and -1.
    p *= 0.5;
    EXPECT_EQ(p, t_Point(3, -3));
    p /= 2;
    EXPECT_EQ(p, t_Point(1, -1));
    EXPECT_EQ(t_Point(3, 4).Length(), 5);
    EXPECT_EQ(t_Point(1, 1).length(), 1) << "sqrt(2) truncated";
    EXPECT_EQ(t_Point(1, 5).Min(t_Point(3, 2)), t_Point(1, 2));
    EXPECT_EQ(t_Point(1, 5).Max(t_Point(3, 2)), t_Point(3, 5));
}

TEST(Point, ZeroDivisorLeavesThePoint) {
    t_Point p(6, 9);
    p /= 0;
    EXPECT_EQ(p, t_Point(6, 9));
    p /= 0.0;
    EXPECT_EQ(p, t_Point(6, 9));
}

TEST(Point, ConvertsToAndFromQtAndSkipsNullOutputs) {
    const t_Point fromSize(QSize(4, 5));
    EXPECT_EQ(QPoint(fromSize), QPoint(4, 5));
    EXPECT_EQ(QSize(t_Point(QPoint(2, 3))), QSize(2, 3));
    int y = 0;
    // Only the outputs that are not null are written.
    fromSize.GetPoint(nullptr, &y);
    fromSize.GetPoint(nullptr);
    EXPECT_EQ(y, 5);
}

// ---- t_Rect ----

struct t_QRectCase {
    const char* name;
    QRect q;
    t_Rect t;
};

// QRect's right is left + width - 1, while t_Rect's right is left + width: QRect(-5, -5, 3, 2)
// gets right -5 + 3 = -2 and bottom -5 + 2 = -3.
const t_QRectCase qrectCases[] = {
    {"ten by ten", QRect(QPoint(0, 0), QPoint(9, 9)), t_Rect(0, 0, 10, 10)},
    {"one pixel", QRect(0, 0, 1, 1), t_Rect(0, 0, 1, 1)},
    {"negative origin", QRect(-5, -5, 3, 2), t_Rect(-5, -5, -2, -3)},
    {"empty", QRect(4, 4, 0, 0), t_Rect(4, 4, 4, 4)},
};

TEST(Rect, QRectConversionsKeepTheCoveredPixels) {
    for (const t_QRectCase& c : qrectCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t_Rect(c.q), c.t);
        EXPECT_EQ(QRect(c.t), c.q);
        EXPECT_EQ(t_Rect(c.q).Width(), c.q.width());
    }
}

TEST(Rect, RightAndBottomEdgesAreOutside) {
    const t_Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.PointIn(0, 0));
    EXPECT_TRUE(r.PointIn(9, 9));
    EXPECT_FALSE(r.PointIn(10, 5));
    EXPECT_FALSE(r.PointIn(5, 10));
    EXPECT_FALSE(r.IsIntersect(t_Rect(10, 0, 20, 10))) << "touching is not intersecting";
    EXPECT_TRUE(r.IsIntersect(9, 9, 20, 20));
}

struct t_SubtractCase {
    const char* name;
    t_Rect cut;
    t_Rect expected;
};

// Each axis is trimmed on its own. The cut (5, 5, 20, 20) passes the right edge and the bottom
// edge, so right and bottom both become 5. A cut spanning the whole remaining height empties the
// rect, and a cut that reaches no edge changes nothing.
const t_SubtractCase subtractCases[] = {
    {"lower-right overlap", t_Rect(5, 5, 20, 20), t_Rect(0, 0, 5, 5)},
    {"upper-right strip", t_Rect(5, 0, 20, 5), t_Rect(0, 5, 5, 10)},
    {"vertical trim empties", t_Rect(5, -5, 20, 20), t_Rect()},
    {"covering", t_Rect(-5, -5, 20, 20), t_Rect()},
    {"inside, no edge in it", t_Rect(2, 2, 8, 8), t_Rect(0, 0, 10, 10)},
};

TEST(Rect, SubtractTrimsOneAxisAtATime) {
    for (const t_SubtractCase& c : subtractCases) {
        SCOPED_TRACE(c.name);
        t_Rect r(0, 0, 10, 10);
        r.Subtract(c.cut);
        EXPECT_EQ(r, c.expected);
        t_Rect bounds(0, 0, 10, 10);
        bounds.Subtract(c.cut.Left(), c.cut.Top(), c.cut.Right(), c.cut.Bottom());
        EXPECT_EQ(bounds, c.expected);
    }
}

TEST(Rect, FourIntegerRectInTakesLeftRightTopBottom) {
    const t_Rect r(0, 0, 10, 20);
    // The four integers are left, right, top and bottom: left 1 to right 9 and top 12 to bottom 19
    // lie inside 10 by 20.
    EXPECT_TRUE(r.RectIn(1, 9, 12, 19));
    EXPECT_FALSE(r.RectIn(t_Rect(1, 9, 12, 19))) << "the same numbers as bounds reach past the right edge";
    // Right 11 lies past the right edge at 10.
    EXPECT_FALSE(r.RectIn(1, 11, 2, 19));
}

TEST(Rect, CombinationsDoNotSpecialCaseEmptyOrDisjoint) {
    const t_Rect a(0, 0, 10, 10);
    EXPECT_FALSE((a & t_Rect(20, 20, 30, 30)).IsValid());
    // A union takes the outermost edges of both rects, even when one is empty, so its corner at
    // 50, 50 becomes the new right and bottom.
    EXPECT_EQ(a | t_Rect(50, 50, 50, 50), t_Rect(0, 0, 50, 50)) << "an empty rectangle still extends";
    t_Rect b = a;
    b &= t_Rect(5, -5, 15, 5);
    // Intersection keeps the larger left and top and the smaller right and bottom: max(0, 5),
    // max(0, -5), min(10, 15) and min(10, 5).
    EXPECT_EQ(b, t_Rect(5, 0, 10, 5));
    b |= t_Rect(-1, -1, 0, 0);
    EXPECT_EQ(b, t_Rect(-1, -1, 10, 5));
}

TEST(Rect, MovesAndMarginsKeepOrChangeTheSize) {
    t_Rect r(10, 10, 20, 30);
    // Keeps the width of 10 and the height of 20 while moving, so right 40 gives left 30.
    r.MoveRightTo(40);
    EXPECT_EQ(r, t_Rect(30, 10, 40, 30));
    r.MoveBottomTo(0);
    EXPECT_EQ(r, t_Rect(30, -20, 40, 0));
    r.SetCenter(0, 0);
    EXPECT_EQ(r, t_Rect(-5, -10, 5, 10));
    // Pushes left, top, right and bottom out by 1, 2, 3 and 4 in turn; Deflate with the same
    // values takes them back.
    r.Inflate(1, 2, 3, 4);
    EXPECT_EQ(r, t_Rect(-6, -12, 8, 14));
    r.Deflate(t_Rect(1, 2, 3, 4));
    EXPECT_EQ(r, t_Rect(-5, -10, 5, 10));
    r.SizeBy(2, 2);
    EXPECT_EQ(r.Size(), t_Point(12, 22));
    t_Rect flipped(10, 10, 0, 0);
    flipped.Normalize();
    EXPECT_EQ(flipped, t_Rect(0, 0, 10, 10));
    // The centre uses whole numbers, so (0 + 5) / 2 is 2.
    EXPECT_EQ(t_Rect(0, 0, 5, 5).Center(), t_Point(2, 2));
    EXPECT_EQ(t_Rect(1, 2, 3, 4).LeftRight(), t_Point(1, 4)) << "the lower-left corner";
}

TEST(Rect, GettersSkipNullPointers) {
    const t_Rect r(1, 2, 4, 8);
    int w = 0;
    r.GetRect(nullptr, nullptr, &w, nullptr);
    // 3 is right 4 minus left 1, and the null outputs are skipped.
    EXPECT_EQ(w, 3);
    t_Point rb;
    r.GetBound(nullptr, &rb);
    EXPECT_EQ(rb, t_Point(4, 8));
    EXPECT_TRUE(t_Rect().IsNull());
    // A rect of zero size still counts as valid.
    EXPECT_TRUE(t_Rect(3, 3, 3, 3).IsValid());
}

// ---- t_Color ----

TEST(Color, ConstructionClampsAndFlagsStayApart) {
    const t_Color c(300, -5, 128);
    EXPECT_EQ(c.Red(), 255);
    EXPECT_EQ(c.Green(), 0);
    EXPECT_EQ(c.Blue(), 128);
    EXPECT_FALSE(c.Null());
    // Pixel packs red into the high byte, so 255, 0, 128 gives 0xFF0080.
    EXPECT_EQ(c.Pixel(), 0xFF0080);
    EXPECT_TRUE(t_Color().Null());
    t_Color d;
    d.SetRed(0x1FF);
    EXPECT_EQ(d.Red(), 0xFF);
    // SetRed drops the bits beyond 8 and leaves the Null flag set.
    EXPECT_TRUE(d.Null()) << "flags are kept";
    d.SetDefault(true);
    d.SetNull(false);
    EXPECT_EQ(unsigned(d.Pixel()), t_Color::DefaultFlag | 0xFF0000u);
}

TEST(Color, PixelOrders) {
    const t_Color c(17, 34, 51);
    // PixelRGB puts red in the lowest byte and blue in the third, and PixelBGR reverses them.
    EXPECT_EQ(c.PixelRGB(), 17 + 34 * 256 + 51 * 65536);
    EXPECT_EQ(c.PixelBGR(), 51 + 34 * 256 + 17 * 65536);
    EXPECT_EQ(t_Color(QColor(1, 2, 3)).Pixel(), 0x010203);
}

struct t_HsvCase {
    const char* name;
    t_Color rgb;
    int h, s, v;
};

// Hue is in degrees, and saturation and value run from 0 to 255. Example for 255, 0, 128: red is
// the maximum, so the hue is 60 × (0 - 128) / 255, about -30.1, which wraps to about 329.9; the
// expected 329 drops the fraction.
const t_HsvCase hsvCases[] = {
    {"red", t_Color(255, 0, 0), 0, 255, 255},    {"green", t_Color(0, 255, 0), 120, 255, 255},
    {"blue", t_Color(0, 0, 255), 240, 255, 255}, {"black", t_Color(0, 0, 0), 0, 0, 0},
    {"grey", t_Color(128, 128, 128), 0, 0, 128}, {"odd sector", t_Color(255, 0, 128), 329, 255, 255},
};

TEST(Color, GetHSV) {
    for (const t_HsvCase& c : hsvCases) {
        SCOPED_TRACE(c.name);
        int h = -1, s = -1, v = -1;
        c.rgb.GetHSV(&h, &s, &v);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(s, c.s);
        EXPECT_EQ(v, c.v);
    }
}

TEST(Color, SetHSVWrapsAndClears) {
    t_Color c(0x10000000);
    c.SetHSV(240, 255, 255);
    EXPECT_EQ(c.Pixel(), 0x0000FF);
    c.SetHSV(90, 255, 255);
    // At hue 90, red is 255 × (120 - 90) / 60 = 127.5, which is expected as 127.
    EXPECT_EQ(c, t_Color(127, 255, 0));
    // Hue 600 wraps to 240 and saturation 511 wraps to 255 modulo 256, while value 300 clamps to
    // 255, which gives pure blue.
    c.SetHSV(360 + 240, 256 + 255, 300);
    EXPECT_EQ(c, t_Color(0, 0, 255)) << "hue and saturation wrap, value clamps";
    c.SetHSV(-30, -1, 100);
    EXPECT_FALSE(c.Null()) << "negative input gives some colour, not a crash";
}

TEST(Color, SingleHsvSettersSkipEqualValues) {
    t_Color c(255, 0, 0);
    c.SetNull(true);
    c.SetHue(0);
    EXPECT_TRUE(c.Null()) << "an equal hue changes nothing, the flag included";
    c.SetValue(128);
    EXPECT_EQ(c, t_Color(128, 0, 0));
}

int sysColorCalls = 0;
// Answers each lookup with red set to the index asked for, green 2 and blue 3, and counts its
// calls, so a test can see which index was resolved.
void FakeSysColor(int index, int* r, int* g, int* b) {
    ++sysColorCalls;
    *r = index;
    *g = 2;
    *b = 3;
}

TEST(Color, SystemColoursResolveThroughTheProcedure) {
    // A System colour that holds index 15.
    t_Color c(int(t_Color::SystemFlag | 15));
    int r = -1, g = -1, b = -1;
    c.GetRGB(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0) << "black without a procedure";
    EXPECT_EQ(QColor(c), VornTypes_GetSysColor(15)) << "Qt sees the colour it stands for";
    t_Color::SetSystemColorProc(&FakeSysColor);
    c.GetRGB(&r, &g, &b);
    EXPECT_EQ(QColor(c), QColor(15, 2, 3));
    EXPECT_EQ(c.PixelRGB(), 15 | 2 << 8 | 3 << 16);
    // Clears the procedure so that later tests resolve system colours without it.
    t_Color::SetSystemColorProc(nullptr);
    EXPECT_GT(sysColorCalls, 0);
    EXPECT_EQ(QColor(t_Color()), QColor(Qt::black)) << "a Null colour converts to black";
}

} // namespace
