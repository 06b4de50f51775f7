// The scenes. Every GC field a scene depends on is set explicitly, so default values play no part.
#include "scenes.h"

#include <cstring>

#ifdef SCENE_REAL_XLIB
// Packs the colour as 0xRRGGBB, the layout a 24-bit TrueColor X server reads back; for example
// ScenePixel(0xA5, 0x3C, 0x5A) gives 0xA53C5A. Each channel is expected in 0..255, so nothing is
// masked.
unsigned long ScenePixel(int r, int g, int b) {
    return (static_cast<unsigned long>(r) << 16) | (g << 8) | b;
}
#else
// On this side the pixel value comes from the layer's own colour mapping, so scenes pass r, g, b
// and never build pixels themselves.
unsigned long ScenePixel(int r, int g, int b) {
    return static_cast<unsigned long>(xlib_PixelByRGB(r, g, b));
}
#endif

namespace {

// Puts the GC back into one known state: copy function, pie-slice arcs, black on white, thin solid
// butt-capped mitered lines. DrawBackground calls it and then changes the foreground, so every
// scene calls it again first. Dashes, fonts and clipping are not touched here; scenes that use
// them set them themselves.
void Reset(const t_SceneEnv& env, GC gc) {
    XSetFunction(env.display, gc, GXcopy);
    XGCValues pieSlices{};
    pieSlices.arc_mode = ArcPieSlice;
    XChangeGC(env.display, gc, GCArcMode, &pieSlices);
    XSetForeground(env.display, gc, ScenePixel(0, 0, 0));
    XSetBackground(env.display, gc, ScenePixel(255, 255, 255));
    XSetLineAttributes(env.display, gc, 0, LineSolid, CapButt, JoinMiter);
}

// Sixty single points in changing colours, spread by modular steps; for i = 10 the point is at
// (130 mod sceneWidth, 70 mod sceneHeight) in colour (40, 215, 114).
void Points(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    for (int i = 0; i < 60; ++i) {
        XSetForeground(env.display, gc, ScenePixel(i * 4, 255 - i * 4, (i * 37) & 255));
        XDrawPoint(env.display, d, gc, (i * 13) % sceneWidth, (i * 7) % sceneHeight);
    }
    XPoint points[20];
    for (int i = 0; i < 20; ++i)
        points[i] = XPoint{static_cast<short>(3 + i * 3), static_cast<short>(100 + (i % 5))};
    XDrawPoints(env.display, d, gc, points, 20, CoordModeOrigin);
    // With CoordModePrevious only the first point is absolute; the rest are offsets, so the points
    // land at (10,10), (12,11), (14,12), (13,15), (13,17).
    XPoint relative[5] = {{10, 10}, {2, 1}, {2, 1}, {-1, 3}, {0, 2}};
    XDrawPoints(env.display, d, gc, relative, 5, CoordModePrevious);
    // A negative x puts the point outside the drawable, which checks clipping at the left edge.
    XDrawPoint(env.display, d, gc, -1, 5); // outside: nothing
}

void ThinLines(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // A fan through every octant, with both end-point rules.
    for (int i = 0; i < 32; ++i) {
        // Sixteen end offsets, one per direction, covering all eight octants and both axes.
        const int dx[] = {50, 37, 20, 7, 0, -7, -20, -37, -50, -37, -20, -7, 0, 7, 20, 37};
        const int dy[] = {0, 7, 20, 37, 50, 37, 20, 7, 0, -7, -20, -37, -50, -37, -20, -7};
        // The first sixteen lines use CapButt from centre (55,60) at full length; the next sixteen
        // use CapNotLast from (115,60) at half length, so the last pixel of each line shows up or
        // goes missing.
        XSetLineAttributes(env.display, gc, 0, LineSolid, i < 16 ? CapButt : CapNotLast, JoinMiter);
        const int cx = i < 16 ? 55 : 115, cy = 60;
        // The (i % 3) and -(i % 2) terms nudge the ends off the exact slopes. Example i = 17:
        // dx[1] / 2 = 18, plus 2 gives x = 135; dy[1] / 2 = 3, minus 1 gives y = 62. Integer
        // division truncates toward zero, so -37 / 2 is -18.
        XDrawLine(env.display, d, gc, cx, cy, cx + dx[i % 16] / (i < 16 ? 1 : 2) + (i % 3),
                  cy + dy[i % 16] / (i < 16 ? 1 : 2) - (i % 2));
    }
    // The last point repeats the first, so the path closes on itself at (5,5).
    XPoint zigzag[6] = {{5, 5}, {40, 12}, {20, 30}, {60, 2}, {70, 25}, {5, 5}};
    XSetFunction(env.display, gc, GXxor); // joints drawn twice would vanish
    XSetForeground(env.display, gc, ScenePixel(255, 255, 0));
    XDrawLines(env.display, d, gc, zigzag, 6, CoordModeOrigin);
    // XSegment holds x1, y1, x2, y2; the first two segments cross, and under xor a crossing pixel
    // stored twice cancels back to the background.
    XSegment segments[3] = {{100, 100, 150, 110}, {150, 100, 100, 115}, {120, 90, 121, 118}};
    XDrawSegments(env.display, d, gc, segments, 3);
}

// Five widths times three cap and join pairs; k picks the cap and the join together. Example width
// 3, k = 2: a projecting-capped, bevel-joined path starting at (68,84), colour (120, 120, 100).
void WideLines(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    const int caps[] = {CapButt, CapRound, CapProjecting};
    const int joins[] = {JoinMiter, JoinRound, JoinBevel};
    for (int width = 1; width <= 5; ++width)
        for (int k = 0; k < 3; ++k) {
            XSetLineAttributes(env.display, gc, width, LineSolid, caps[k], joins[k]);
            XSetForeground(env.display, gc, ScenePixel(60 * k, 40 * width, 100));
            const short x = static_cast<short>(8 + (width - 1) * 30), y = static_cast<short>(8 + k * 38);
            XPoint path[4] = {{x, y}, {static_cast<short>(x + 20), static_cast<short>(y + 5)},
                              {static_cast<short>(x + 6), static_cast<short>(y + 25)},
                              {static_cast<short>(x + 22), static_cast<short>(y + 30)}};
            XDrawLines(env.display, d, gc, path, 4, CoordModeOrigin);
        }
}

// Thin dashed lines with dash offsets 0, 1 and 2. A dash list of one value means dash and gap are
// both that long.
void DashedLines(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    const char dashes[] = {3, 5, 6};
    for (int i = 0; i < 3; ++i) {
        XSetDashes(env.display, gc, i, &dashes[i], 1);
        XSetForeground(env.display, gc, ScenePixel(200, 40 * i, 0));
        XSetBackground(env.display, gc, ScenePixel(0, 90, 200));
        // Only i == 1 is LineDoubleDash, the one case where the background colour set just above
        // fills the gaps.
        XSetLineAttributes(env.display, gc, 0, i == 1 ? LineDoubleDash : LineOnOffDash, CapButt, JoinMiter);
        XDrawLine(env.display, d, gc, 5, 10 + i * 12, 150, 14 + i * 16);
        XPoint path[4] = {{static_cast<short>(10 + i * 50), 70}, {static_cast<short>(40 + i * 50), 75},
                          {static_cast<short>(20 + i * 50), 110}, {static_cast<short>(45 + i * 50), 100}};
        XDrawLines(env.display, d, gc, path, 4, CoordModeOrigin);
    }
}

// Dashes of 6, 9 and 12 at widths 2, 3 and 4, each on a horizontal line and a steep diagonal.
void WideDashedLines(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    const char dashes[] = {6, 9, 12};
    for (int i = 0; i < 3; ++i) {
        XSetDashes(env.display, gc, 0, &dashes[i], 1);
        XSetForeground(env.display, gc, ScenePixel(200, 40 * i, 0));
        XSetBackground(env.display, gc, ScenePixel(0, 90, 200));
        XSetLineAttributes(env.display, gc, 2 + i, i == 1 ? LineDoubleDash : LineOnOffDash, CapButt,
                           JoinMiter);
        XDrawLine(env.display, d, gc, 5, 10 + i * 30, 150, 10 + i * 30);
        XDrawLine(env.display, d, gc, 20 + i * 40, 100, 40 + i * 40, 20);
    }
    // The dash list left by the first loop's last pass, 12, still applies here. The paths get a
    // round cap on on/off dashes and a projecting cap on double dashes.
    const int caps[] = {CapRound, CapProjecting};
    for (int k = 0; k < 2; ++k) {
        XSetLineAttributes(env.display, gc, 3 + k, k ? LineDoubleDash : LineOnOffDash, caps[k], JoinMiter);
        const short x = static_cast<short>(100 + k * 28);
        XPoint path[4] = {{x, 50}, {static_cast<short>(x + 20), 60}, {static_cast<short>(x + 4), 85},
                          {static_cast<short>(x + 22), 112}};
        XDrawLines(env.display, d, gc, path, 4, CoordModeOrigin);
    }
}

// Six cells in a grid of three columns and two rows, each with its own width, line style, cap,
// join, dash length, dash offset and raster function.
void WideDashedPaths(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XSetBackground(env.display, gc, ScenePixel(0, 90, 200));
    // Closed and open paths with xor (each pixel stored once), every cap and join, dash offsets.
    struct t_Style {
        // Line width and the X line style, cap and join constants used for this cell.
        int width, style, cap, join;
        // The single dash length, given to XSetDashes as a one-element list.
        char dash;
        // Dash offset, then the raster function, either GXxor or GXcopy.
        int offset, function;
    };
    const t_Style styles[] = {{3, LineOnOffDash, CapRound, JoinRound, 7, 0, GXxor},
                              {4, LineDoubleDash, CapProjecting, JoinBevel, 5, 5, GXcopy},
                              {2, LineOnOffDash, CapButt, JoinMiter, 4, 2, GXxor},
                              {5, LineDoubleDash, CapRound, JoinMiter, 9, 3, GXxor},
                              {2, LineDoubleDash, CapNotLast, JoinRound, 3, 1, GXcopy},
                              {6, LineOnOffDash, CapProjecting, JoinMiter, 11, 7, GXcopy}};
    for (int i = 0; i < 6; ++i) {
        const t_Style& s = styles[i];
        XSetFunction(env.display, gc, s.function);
        XSetForeground(env.display, gc, ScenePixel(220, 30 * i, 60));
        // The offset shifts where the dash pattern starts along each line drawn after this call.
        XSetDashes(env.display, gc, s.offset, &s.dash, 1);
        XSetLineAttributes(env.display, gc, static_cast<unsigned int>(s.width), s.style, s.cap, s.join);
        // Example i = 4: column 1, row 1, so the cell starts at (58,64).
        const short x = static_cast<short>(6 + (i % 3) * 52), y = static_cast<short>(6 + (i / 3) * 58);
        XPoint closed[5] = {{x, y},
                            {static_cast<short>(x + 40), static_cast<short>(y + 4)},
                            {static_cast<short>(x + 30), static_cast<short>(y + 30)},
                            {static_cast<short>(x + 3), static_cast<short>(y + 22)},
                            {x, y}};
        // The path ends on its start point, so the first and last segments meet at a join instead
        // of two caps.
        XDrawLines(env.display, d, gc, closed, 5, CoordModeOrigin);
        XDrawLine(env.display, d, gc, x + 2, y + 40, x + 44, y + 50);
        XDrawRectangle(env.display, d, gc, x + 12, y + 8, 14, 10);
        // A line whose ends coincide, to show what each cap style and width makes of zero length.
        XDrawLine(env.display, d, gc, x + 46, y + 30, x + 46, y + 30);
    }
}

// XDrawRectangle outlines width + 1 by height + 1 pixels, so (40,5,0,0) gives a single pixel and
// (50,5,1,10) a column two pixels wide and eleven high.
void Rectangles(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XDrawRectangle(env.display, d, gc, 5, 5, 30, 20);
    XDrawRectangle(env.display, d, gc, 40, 5, 0, 0);
    XDrawRectangle(env.display, d, gc, 50, 5, 1, 10);
    // The first two rectangles overlap; under xor their crossing pixels cancel. The third is only
    // three pixels high, so its long sides lie close together.
    XRectangle rects[3] = {{70, 5, 20, 20}, {75, 10, 20, 20}, {100, 5, 50, 3}};
    XSetFunction(env.display, gc, GXxor);
    XSetForeground(env.display, gc, ScenePixel(0, 255, 255));
    XDrawRectangles(env.display, d, gc, rects, 3);
}

// Widths 1 to 5 on two rows: the top row switches between miter (odd widths) and bevel (even
// widths) and grows 5 pixels taller per width; the bottom row uses round joins at a fixed size.
void WideRectangles(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    for (int width = 1; width <= 5; ++width) {
        XSetLineAttributes(env.display, gc, width, LineSolid, CapButt, width % 2 ? JoinMiter : JoinBevel);
        XDrawRectangle(env.display, d, gc, 5 + (width - 1) * 30, 10, 20, 25 + width * 5);
        XSetLineAttributes(env.display, gc, width, LineSolid, CapButt, JoinRound);
        XDrawRectangle(env.display, d, gc, 5 + (width - 1) * 30, 75, 18, 30);
    }
}

// Fills cover exactly width by height pixels, one fewer each way than the matching outline.
void FilledRectangles(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XFillRectangle(env.display, d, gc, 5, 5, 30, 20);
    XFillRectangle(env.display, d, gc, 40, 5, 1, 1);
    XFillRectangle(env.display, d, gc, 50, 5, 0, 10); // empty
    // Starting at x = -5, only the 15 columns from 0 to 14 fall on the drawable.
    XFillRectangle(env.display, d, gc, -5, 100, 20, 40); // clipped
    // The first two rectangles overlap in the 15 by 15 block from (75,10) to (89,24); that block
    // is xored twice and returns to its earlier colour.
    XRectangle rects[3] = {{70, 5, 20, 20}, {75, 10, 20, 20}, {100, 50, 70, 90}};
    XSetFunction(env.display, gc, GXxor);
    XSetForeground(env.display, gc, ScenePixel(255, 0, 255));
    XFillRectangles(env.display, d, gc, rects, 3);
}

// One polygon per shape hint: Convex, Nonconvex and two Complex ones, the last two under xor.
void Polygons(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XPoint convex[5] = {{10, 10}, {45, 5}, {55, 30}, {30, 50}, {5, 35}};
    XFillPolygon(env.display, d, gc, convex, 5, Convex, CoordModeOrigin);
    XPoint concave[6] = {{70, 5}, {110, 10}, {90, 25}, {115, 50}, {75, 45}, {85, 25}};
    XSetForeground(env.display, gc, ScenePixel(0, 128, 0));
    XFillPolygon(env.display, d, gc, concave, 6, Nonconvex, CoordModeOrigin);
    // The star's edges cross, so it is given as Complex; this shows how the crossing region is
    // filled.
    XPoint star[5] = {{40, 60}, {60, 115}, {10, 80}, {70, 80}, {20, 115}};
    XSetForeground(env.display, gc, ScenePixel(0, 0, 200));
    XFillPolygon(env.display, d, gc, star, 5, Complex, CoordModeOrigin);
    // A bow tie: the quadrilateral crosses itself at its middle.
    XPoint bow[4] = {{90, 60}, {150, 110}, {150, 60}, {90, 110}};
    XSetFunction(env.display, gc, GXxor);
    XSetForeground(env.display, gc, ScenePixel(255, 128, 0));
    XFillPolygon(env.display, d, gc, bow, 4, Complex, CoordModeOrigin);
    // In CoordModePrevious the absolute corners are (120,5), (150,12), (140,42) and (115,32).
    XPoint relative[4] = {{120, 5}, {30, 7}, {-10, 30}, {-25, -10}};
    XFillPolygon(env.display, d, gc, relative, 4, Complex, CoordModePrevious);
}

// Start and extent pairs in 1/64 degree; a positive extent runs counterclockwise and a negative
// one clockwise. The set includes a full circle, a zero extent, a start past 180, and an extent of
// 400 degrees, which X cuts back to 360.
const int arcAngles[][2] = {{0, 360 * 64}, {0, 90 * 64}, {45 * 64, 180 * 64}, {90 * 64, -135 * 64},
                            {-30 * 64, 200 * 64}, {10 * 64, 0}, {300 * 64, 400 * 64}, {200 * 64, -60 * 64}};

// Eight arcs in four columns and two rows, using the same angle table whether drawn or filled.
// Example i = 5: (43,60), 34 wide and 44 high, start 10 degrees, extent 0.
void ArcGrid(const t_SceneEnv& env, Drawable d, GC gc, bool filled) {
    for (int i = 0; i < 8; ++i) {
        const int x = 5 + (i % 4) * 38, y = 5 + (i / 4) * 55;
        const unsigned int w = 30 + (i % 3) * 2, h = 24 + (i % 2) * 20;
        if (filled)
            XFillArc(env.display, d, gc, x, y, w, h, arcAngles[i][0], arcAngles[i][1]);
        else
            XDrawArc(env.display, d, gc, x, y, w, h, arcAngles[i][0], arcAngles[i][1]);
    }
}

// Width stays 0 after Reset, so these are the thin arcs.
void ThinArcs(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    ArcGrid(env, d, gc, false);
}

// Three-pixel round-capped arcs on the same grid, so the caps at each end show.
void WideArcs(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XSetLineAttributes(env.display, gc, 3, LineSolid, CapRound, JoinRound);
    ArcGrid(env, d, gc, false);
}

// The grid is filled in the pie-slice arc mode set by Reset.
void FilledArcs(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    ArcGrid(env, d, gc, true);
    // Two small whole ellipses, 11 by 11 and 10 by 7, filled under xor, which shows any pixel the
    // fill stores twice.
    XArc arcs[2] = {{60, 40, 11, 11, 0, 360 * 64}, {80, 40, 10, 7, 0, 360 * 64}};
    XSetFunction(env.display, gc, GXxor);
    XSetForeground(env.display, gc, ScenePixel(255, 255, 0));
    XFillArcs(env.display, d, gc, arcs, 2);
}

// The 32 shapes share one loop: filled picks the half and size picks the cell.
void SmallCircles(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // Every diameter from 1 to 16, outlined in the top half and filled in the bottom half.
    for (int filled = 0; filled < 2; ++filled)
        for (int size = 1; size <= 16; ++size) {
            // Sizes 1 to 8 go on the first row of a half and 9 to 16 on the second. Example size
            // 11: row 1, column 2, so x = 42 and y = 30 in the top half or 88 in the bottom.
            const int row = (size - 1) / 8, column = (size - 1) % 8;
            const int x = 4 + column * 19, y = 4 + filled * 58 + row * 26;
            if (filled)
                XFillArc(env.display, d, gc, x, y, size, size, 0, 360 * 64);
            else
                XDrawArc(env.display, d, gc, x, y, size, size, 0, 360 * 64);
        }
}

void Ellipses(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // Sizes come mostly in pairs one pixel apart each way, such as 7 by 4 and 8 by 5, so odd and
    // even diameters can be compared.
    const int sizes[][2] = {{7, 4},  {8, 5},  {9, 9},   {10, 10}, {20, 7}, {21, 8},
                            {3, 12}, {4, 13}, {31, 16}, {30, 15}, {2, 9},  {17, 2}};
    for (int filled = 0; filled < 2; ++filled)
        for (int i = 0; i < 12; ++i) {
            const int x = 4 + (i % 6) * 26, y = 4 + filled * 60 + (i / 6) * 28;
            if (filled)
                XFillArc(env.display, d, gc, x, y, sizes[i][0], sizes[i][1], 0, 360 * 64);
            else
                XDrawArc(env.display, d, gc, x, y, sizes[i][0], sizes[i][1], 0, 360 * 64);
        }
}

// The same eight angle pairs filled twice: the top half in pie-slice mode and the bottom half in
// chord mode.
void PieAndChordFills(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    const int angles[][2] = {{0, 90 * 64}, {30 * 64, 120 * 64}, {45 * 64, 270 * 64}, {-20 * 64, -100 * 64},
                             {100 * 64, 181 * 64}, {0, 180 * 64}, {180 * 64, 50 * 64}, {10 * 64, 350 * 64}};
    for (int chord = 0; chord < 2; ++chord) {
        XGCValues values{};
        values.arc_mode = chord ? ArcChord : ArcPieSlice;
        // Arc mode is changed through XChangeGC with only GCArcMode in the mask, so no other field
        // of values is read.
        XChangeGC(env.display, gc, GCArcMode, &values);
        XSetForeground(env.display, gc, ScenePixel(chord * 200, 0, 120));
        for (int i = 0; i < 8; ++i) {
            const int x = 4 + (i % 4) * 39, y = 4 + chord * 58 + (i / 4) * 28;
            // Widths alternate between 33 and 34 and heights cycle 24 to 26, so odd and even sizes
            // both occur.
            XFillArc(env.display, d, gc, x, y, 33 + (i % 2), 24 + (i % 3), angles[i][0], angles[i][1]);
        }
    }
}

// Every arc has extent 0. Each width from 0 to 5 meets each cap from CapNotLast to CapProjecting,
// on two ellipses of different shape.
void ZeroExtentArcs(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    const int caps[] = {CapNotLast, CapButt, CapRound, CapProjecting};
    for (int width = 0; width <= 5; ++width)
        for (int k = 0; k < 4; ++k) {
            XSetLineAttributes(env.display, gc, width, LineSolid, caps[k], JoinMiter);
            const int x = 4 + width * 26, y = 4 + k * 29;
            // Start angles vary by cell. Example width 2, k = 1: (100 + 20) degrees, so the
            // zero-length arc sits at 120 degrees.
            XDrawArc(env.display, d, gc, x, y, 20, 14, (width * 50 + k * 20) * 64, 0);
            XDrawArc(env.display, d, gc, x + 3, y + 4, 9, 20, (width * 30 + k * 45 + 10) * 64, 0);
        }
}

void ArcCapsAndWidths(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // Partial arcs of circles and ellipses at widths 1 to 6 with each cap; xor shows a pixel stored
    // twice where a cap overlaps the band.
    XSetFunction(env.display, gc, GXxor);
    XSetForeground(env.display, gc, ScenePixel(255, 160, 40));
    // Three caps across six widths; all joins are round.
    const int caps[] = {CapButt, CapRound, CapProjecting};
    const int angles[][2] = {{20 * 64, 110 * 64},  {-70 * 64, -160 * 64}, {135 * 64, 95 * 64},
                             {400 * 64, 200 * 64}, {44 * 64, 2 * 64},     {269 * 64, 182 * 64}};
    for (int width = 1; width <= 6; ++width)
        for (int k = 0; k < 3; ++k) {
            XSetLineAttributes(env.display, gc, width, LineSolid, caps[k], JoinRound);
            const int x = 4 + (width - 1) * 26, y = 5 + k * 39;
            // The angle pair is chosen by (width + k) % 6, so neighbouring cells use different
            // pairs.
            const int* a = angles[(width + k) % 6];
            XDrawArc(env.display, d, gc, x, y, 18, 18, a[0], a[1]);
            // The second arc starts where the first one's extent value was and runs -a[0] - 30
            // degrees. Example width 1, k = 0: a = {-70, -160} degrees, giving start -160 and
            // extent +40. The ellipse is 19 + k by 11 - k.
            XDrawArc(env.display, d, gc, x + 2, y + 20, 19 + k, 11 - k, a[1], -a[0] - 30 * 64);
        }
}

void FlatAndLargeArcs(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    const int caps[] = {CapButt, CapRound, CapProjecting};
    // Arcs of ellipses with no width or no height, at widths 0 to 4.
    for (int width = 0; width <= 4; ++width)
        for (int k = 0; k < 3; ++k) {
            XSetLineAttributes(env.display, gc, width, LineSolid, caps[k], JoinMiter);
            const int x = 6 + width * 22, y = 6 + k * 20;
            // An ellipse of width 0 and one of height 0, at each line width and cap, with starts
            // and extents that change from cell to cell.
            XDrawArc(env.display, d, gc, x, y, 0, 14, (width * 40 + k * 70) * 64, 150 * 64);
            XDrawArc(env.display, d, gc, x + 4, y + 4, 14, 0, (k * 90 + 30) * 64, -(width * 50 + 100) * 64);
        }
    // Ellipses too large for the thin-arc stepper, thin and wide, only partly on the scene.
    XSetForeground(env.display, gc, ScenePixel(0, 0, 200));
    XSetLineAttributes(env.display, gc, 0, LineSolid, CapButt, JoinMiter);
    // 1000 by 60 from (-420,66) puts the centre at (80,96), so only the middle part of a long,
    // flat ellipse is on the scene.
    XDrawArc(env.display, d, gc, -420, 66, 1000, 60, 0, 360 * 64);
    // 50 by 900 from (100,-400) puts the centre at (125,50); only part of the 160-degree arc
    // crosses the scene.
    XDrawArc(env.display, d, gc, 100, -400, 50, 900, 100 * 64, 160 * 64);
    XSetLineAttributes(env.display, gc, 3, LineSolid, CapProjecting, JoinMiter);
    XSetForeground(env.display, gc, ScenePixel(200, 0, 0));
    // A three-pixel arc with projecting caps on another wide, flat ellipse.
    XDrawArc(env.display, d, gc, -380, 80, 900, 70, 200 * 64, 130 * 64);
}

void ThinArcsXor(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // Ends near 45 degrees and ends on the axes, odd and even sizes, drawn with xor: every pixel the
    // stepper stores twice shows.
    XSetFunction(env.display, gc, GXxor);
    XSetForeground(env.display, gc, ScenePixel(255, 255, 255));
    // Start angles near 45 degrees and on the axes; 46 * 64 + 10 and 10 are not whole degrees, and
    // 10 is only 10/64 of a degree.
    const int angles[][2] = {{45 * 64, 90 * 64}, {44 * 64, 92 * 64}, {46 * 64 + 10, 181 * 64}, {0, 90 * 64},
                             {90 * 64, 180 * 64}, {-45 * 64, -270 * 64}, {225 * 64, 90 * 64}, {10, 359 * 64}};
    // 24 cells in six columns and four rows. Widths 9 to 21 step by 3 and heights 8 to 20 step by
    // 4, so odd and even sizes mix.
    for (int i = 0; i < 24; ++i) {
        const int x = 4 + (i % 6) * 26, y = 4 + (i / 6) * 29;
        const unsigned int w = 9 + static_cast<unsigned int>(i % 5) * 3,
                           h = 8 + static_cast<unsigned int>(i % 4) * 4;
        XDrawArc(env.display, d, gc, x, y, w, h, angles[i % 8][0], angles[i % 8][1]);
        // A small circle of diameter 3 to 6 inside each cell, using the angle pair three entries
        // further on.
        XDrawArc(env.display, d, gc, x + 2, y + 2, 3 + i % 4, 3 + i % 4, angles[(i + 3) % 8][0],
                 angles[(i + 3) % 8][1]);
    }
}

void DashedThinArcs(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XSetBackground(env.display, gc, ScenePixel(0, 90, 200));
    // On/off and double dashes along arcs both ways round, whole ellipses and circles, with xor.
    const char dashes[] = {3, 5, 2, 7};
    const int angles[][2] = {{0, 360 * 64}, {30 * 64, 200 * 64}, {300 * 64, -250 * 64}, {90 * 64, 90 * 64},
                             {-45 * 64, 400 * 64}, {135 * 64, -60 * 64}};
    for (int i = 0; i < 12; ++i) {
        // Every third cell uses xor; the others use copy.
        XSetFunction(env.display, gc, i % 3 == 2 ? GXxor : GXcopy);
        XSetForeground(env.display, gc, ScenePixel(200, 20 * i, 0));
        // Both the dash offset and the single dash length come from i % 4. Example i = 6: offset
        // 2, dash 2.
        XSetDashes(env.display, gc, i % 4, &dashes[i % 4], 1);
        XSetLineAttributes(env.display, gc, 0, i % 2 ? LineDoubleDash : LineOnOffDash, CapButt, JoinMiter);
        const int x = 4 + (i % 4) * 39, y = 4 + (i / 4) * 39;
        // When i % 5 == 0 (cells 0, 5 and 10) the height equals the width, making a circle.
        // Example i = 7: 31 by 20.
        const unsigned int w = 30 + static_cast<unsigned int>(i % 3),
                           h = i % 5 == 0 ? w : 20 + static_cast<unsigned int>(i % 7);
        XDrawArc(env.display, d, gc, x, y, w, h, angles[i % 6][0], angles[i % 6][1]);
        // A second dashed arc, 13 by 11, inside each cell, using the angle pair two entries on.
        XDrawArc(env.display, d, gc, x + 8, y + 6, 13, 11, angles[(i + 2) % 6][0], angles[(i + 2) % 6][1]);
    }
}

void DashedWideArcs(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XSetBackground(env.display, gc, ScenePixel(0, 90, 200));
    // On/off dashes capped each way, double dashes, dash offsets, whole ellipses, both directions, xor.
    const int caps[] = {CapButt, CapRound, CapProjecting};
    const char dashes[] = {5, 8, 3, 11};
    const int angles[][2] = {{0, 360 * 64}, {20 * 64, 230 * 64}, {300 * 64, -200 * 64}, {90 * 64, 135 * 64},
                             {-45 * 64, 300 * 64}, {170 * 64, -95 * 64}};
    // Twelve cells; every fourth uses xor and every odd one double dashes.
    for (int i = 0; i < 12; ++i) {
        XSetFunction(env.display, gc, i % 4 == 3 ? GXxor : GXcopy);
        XSetForeground(env.display, gc, ScenePixel(220, 18 * i, 40));
        // Offsets (i * 3) % 7 and widths 1 to 5. Example i = 7: offset 0, dash 11, width 3, double
        // dash, round cap, xor.
        XSetDashes(env.display, gc, (i * 3) % 7, &dashes[i % 4], 1);
        XSetLineAttributes(env.display, gc, 1 + static_cast<unsigned int>(i % 5),
                           i % 2 ? LineDoubleDash : LineOnOffDash, caps[i % 3], JoinRound);
        const int x = 5 + (i % 4) * 39, y = 5 + (i / 4) * 39;
        // Cells 0, 5 and 10 are circles; the others are ellipses 18 to 24 high.
        const unsigned int w = 28 + static_cast<unsigned int>(i % 3),
                           h = i % 5 == 0 ? w : 18 + static_cast<unsigned int>(i % 7);
        XDrawArc(env.display, d, gc, x, y, w, h, angles[i % 6][0], angles[i % 6][1]);
    }
}

void SharpJoins(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // Turns from 4 to 40 degrees: some miters stay, the sharpest become bevels.
    const int rise[] = {2, 4, 5, 6, 8, 12, 16, 24};
    for (int i = 0; i < 8; ++i)
        for (int w = 0; w < 2; ++w) {
            XSetLineAttributes(env.display, gc, 3 + w * 4, LineSolid, CapButt, JoinMiter);
            const short x = static_cast<short>(8 + w * 80), y = static_cast<short>(10 + i * 13);
            // rise / 3 is integer division, so for rise 2 the middle point stays level. Example i
            // = 7: (x,y), (x+60,y+8), (x,y+24).
            XPoint path[3] = {{x, y}, {static_cast<short>(x + 60), static_cast<short>(y + rise[i] / 3)},
                              {x, static_cast<short>(y + rise[i])}};
            XDrawLines(env.display, d, gc, path, 3, CoordModeOrigin);
        }
}

void ClosedPolylines(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    XSetFunction(env.display, gc, GXxor); // a pixel drawn twice would vanish
    const int joins[] = {JoinMiter, JoinRound, JoinBevel};
    const int caps[] = {CapButt, CapRound, CapProjecting};
    // Widths 0, 2 and 4, each with three cap and join pairs; the rows sit 38 pixels apart.
    for (int width = 0; width <= 4; width += 2)
        for (int k = 0; k < 3; ++k) {
            XSetLineAttributes(env.display, gc, width, LineSolid, caps[k], joins[k]);
            XSetForeground(env.display, gc, ScenePixel(255, 80 * k, 40 * width));
            const short x = static_cast<short>(6 + k * 52), y = static_cast<short>(6 + (width / 2) * 38);
            // The closing point equals the first, so a shape closed properly stores each pixel
            // only once, and under xor nothing vanishes.
            XPoint path[5] = {{x, y},
                              {static_cast<short>(x + 40), static_cast<short>(y + 6)},
                              {static_cast<short>(x + 30), static_cast<short>(y + 30)},
                              {static_cast<short>(x + 5), static_cast<short>(y + 24)},
                              {x, y}};
            XDrawLines(env.display, d, gc, path, 5, CoordModeOrigin);
        }
}

// Zero-length lines three ways: a line, a segment, and a polyline with a repeated point. Each
// width from 0 to 5 meets each cap.
void ZeroLengthSegments(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    const int caps[] = {CapNotLast, CapButt, CapRound, CapProjecting};
    for (int width = 0; width <= 5; ++width)
        for (int k = 0; k < 4; ++k) {
            XSetLineAttributes(env.display, gc, width, LineSolid, caps[k], JoinRound);
            const int x = 6 + width * 26, y = 6 + k * 29;
            XDrawLine(env.display, d, gc, x, y, x, y);
            XSegment segment = {static_cast<short>(x + 10), static_cast<short>(y), static_cast<short>(x + 10),
                                static_cast<short>(y)};
            XDrawSegments(env.display, d, gc, &segment, 1);
            // The repeated (x+8, y+14) makes a zero-length middle segment between two real ones,
            // which tests the joins on either side of it.
            XPoint path[4] = {{static_cast<short>(x), static_cast<short>(y + 12)},
                              {static_cast<short>(x + 8), static_cast<short>(y + 14)},
                              {static_cast<short>(x + 8), static_cast<short>(y + 14)},
                              {static_cast<short>(x + 16), static_cast<short>(y + 22)}};
            XDrawLines(env.display, d, gc, path, 4, CoordModeOrigin);
        }
}

void CopyAreas(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // A solid square gives the copies below something to move.
    XFillRectangle(env.display, d, gc, 10, 10, 20, 20);
    // Source and destination overlap. X copies as if the whole source is read before any write, so
    // the result does not depend on copy direction.
    XCopyArea(env.display, d, d, gc, 0, 0, 60, 60, 15, 8);   // overlapping, down and right
    XCopyArea(env.display, d, d, gc, 40, 40, 60, 60, 30, 35); // overlapping, up and left
    // Parts of the source that lie outside the drawable are not copied.
    XCopyArea(env.display, d, d, gc, 140, 100, 40, 40, 0, 90); // source partly outside
    XSetFunction(env.display, gc, GXxor);
    XCopyArea(env.display, d, d, gc, 0, 0, 50, 50, 100, 10);
}

void Functions(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // Loops over the 16 raster functions, 0 (GXclear) to 15 (GXset), one cell each: 8 columns of
    // 20 pixels and 2 rows of 60. Example function 6 (GXxor): the cell at (120,0).
    for (int function = 0; function < 16; ++function) {
        const int x = (function % 8) * 20, y = (function / 8) * 60;
        XSetFunction(env.display, gc, function);
        XSetForeground(env.display, gc, ScenePixel(0xA5, 0x3C, 0x5A));
        // Each cell has a fill, a thin line, a point, a filled ellipse and a triangle, all in the
        // same colour, so every drawing path meets the same function.
        XFillRectangle(env.display, d, gc, x + 2, y + 2, 16, 20);
        XSetLineAttributes(env.display, gc, 0, LineSolid, CapButt, JoinMiter);
        XDrawLine(env.display, d, gc, x + 1, y + 25, x + 18, y + 40);
        XDrawPoint(env.display, d, gc, x + 10, y + 45);
        XFillArc(env.display, d, gc, x + 2, y + 46, 14, 12, 0, 360 * 64);
        XPoint tri[3] = {{static_cast<short>(x + 2), static_cast<short>(y + 42)},
                         {static_cast<short>(x + 18), static_cast<short>(y + 30)},
                         {static_cast<short>(x + 18), static_cast<short>(y + 44)}};
        XFillPolygon(env.display, d, gc, tri, 3, Convex, CoordModeOrigin);
    }
}

void Pixmaps(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // A 40 by 30 source pixmap of depth 24 with its own fresh GC. Its default function is copy, so
    // its fills replace pixels.
    Pixmap source = XCreatePixmap(env.display, env.root, 40, 30, 24);
    GC sourceGC = XCreateGC(env.display, source, 0, nullptr);
    XSetForeground(env.display, sourceGC, ScenePixel(10, 200, 30));
    XFillRectangle(env.display, source, sourceGC, 0, 0, 40, 30);
    XSetForeground(env.display, sourceGC, ScenePixel(200, 0, 30));
    XDrawLine(env.display, source, sourceGC, 0, 0, 39, 29);
    XFillArc(env.display, source, sourceGC, 5, 5, 20, 15, 0, 360 * 64);
    XCopyArea(env.display, source, d, gc, 0, 0, 40, 30, 5, 5);
    // The source box from (10,10) runs to (50,40), past the 40 by 30 pixmap, so only its top-left
    // 30 by 20 part is copied.
    XCopyArea(env.display, source, d, gc, 10, 10, 40, 30, 60, 5);
    // GXand keeps only the bits that both the source and the existing pixels have set.
    XSetFunction(env.display, gc, GXand);
    XCopyArea(env.display, source, d, gc, 0, 0, 40, 30, 110, 5);
    // The drawing pixmap as a source for another pixmap, and back.
    XSetFunction(env.display, gc, GXcopy);
    XGCValues pieSlices{};
    pieSlices.arc_mode = ArcPieSlice;
    XChangeGC(env.display, gc, GCArcMode, &pieSlices);
    // The copy reads scene pixels from (0,60) into the source pixmap through sourceGC, then copies
    // the result back at (60,70).
    XCopyArea(env.display, d, source, sourceGC, 0, 60, 40, 30, 0, 0);
    XCopyArea(env.display, source, d, gc, 0, 0, 40, 30, 60, 70);
    // XBM bitmap rows pad to whole bytes: 9 bits need 2 bytes, so 6 rows make these 12 bytes. Set
    // bits take the first colour (white) and clear bits the second.
    static const unsigned char bits[] = {0x0F, 0x01, 0x3C, 0x02, 0xF0, 0x04,
                                         0xC3, 0x08, 0x55, 0x10, 0xAA, 0x20};
    Pixmap fromBits = XCreatePixmapFromBitmapData(env.display, env.root,
                                                  reinterpret_cast<char*>(const_cast<unsigned char*>(bits)),
                                                  9, 6, ScenePixel(255, 255, 255), ScenePixel(0, 0, 128), 24);
    XCopyArea(env.display, fromBits, d, gc, 0, 0, 9, 6, 120, 80);
    // Each pixmap and GC made here is freed before return; the scene's own GC and drawable stay
    // untouched.
    XFreePixmap(env.display, fromBits);
    XFreeGC(env.display, sourceGC);
    XFreePixmap(env.display, source);
}

void Images(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    // Static storage for a 24 by 16 image of 32-bit pixels, 4 bytes each, row by row.
    static unsigned int words[24 * 16];
    XImage* image =
        XCreateImage(env.display, env.visual, 24, ZPixmap, 0, reinterpret_cast<char*>(words), 24, 16, 32, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            XPutPixel(image, x, y, ScenePixel(x * 10, y * 15, (x * y) & 255));
    XPutImage(env.display, d, gc, image, 0, 0, 10, 10, 24, 16);
    // Puts only the 12 by 8 part that starts at (4,4) in the image.
    XPutImage(env.display, d, gc, image, 4, 4, 50, 10, 12, 8);
    // XDestroyImage frees the image's data as well, so the pointer is cleared first, to keep it
    // away from the static array.
    image->data = nullptr; // the words are static
    XDestroyImage(image);
    // Read a block back, change it on the client, put it elsewhere.
    XImage* got = XGetImage(env.display, d, 0, 0, 60, 40, AllPlanes, ZPixmap);
    if (!got)
        return;
    // Every third row is shifted 7 pixels left in place. Pixels from 53 on read ones already
    // rewritten: x = 53 gets the new pixel 0, which is the old pixel 7.
    for (int y = 0; y < 40; y += 3)
        for (int x = 0; x < 60; ++x)
            XPutPixel(got, x, y, XGetPixel(got, (x + 7) % 60, y));
    XPutImage(env.display, d, gc, got, 0, 0, 80, 60, 60, 40);
    XSetFunction(env.display, gc, GXxor);
    // Puts the 40 by 30 part that starts at (10,10) under xor at (20,70).
    XPutImage(env.display, d, gc, got, 10, 10, 20, 70, 40, 30);
    XDestroyImage(got);
}

// Strings in the X server's bitmap fonts, by alias, full name and pattern.
const char* const textFonts[] = {"fixed", "6x13", "9x15", "10x20", "-misc-fixed-bold-r-normal--13-*",
                                 "-adobe-helvetica-medium-r-normal--12-*", "-*-times-bold-i-*-*-14-*"};

// Fonts that fail to load are skipped, so the lines of text close up and the next font takes the
// gap.
void TextLines(const t_SceneEnv& env, Drawable d, GC gc, bool image) {
    Reset(env, gc);
    int y = 14;
    for (const char* name : textFonts) {
        XFontStruct* font = XLoadQueryFont(env.display, name);
        if (!font)
            continue;
        XSetFont(env.display, gc, font->fid);
        // Two bytes above 0x7F check characters outside ASCII; sizeof text - 1 leaves out the
        // terminating NUL.
        const char text[] = "Quick jpg \xE9t\xE9 {|}";
        XSetForeground(env.display, gc, ScenePixel(0, 0, 0));
        XSetBackground(env.display, gc, ScenePixel(255, 255, 200));
        // XDrawImageString also fills each character box with the background colour; XDrawString
        // draws only the glyphs' foreground pixels.
        if (image)
            XDrawImageString(env.display, d, gc, 3, y, text, static_cast<int>(sizeof text - 1));
        else
            XDrawString(env.display, d, gc, 3, y, text, static_cast<int>(sizeof text - 1));
        // Moves the baseline down by the font's full height plus one pixel, so lines do not
        // overlap.
        y += font->ascent + font->descent + 1;
        XFreeFont(env.display, font);
    }
}

void Text(const t_SceneEnv& env, Drawable d, GC gc) {
    TextLines(env, d, gc, false);
    // Text through a raster operation: drawn twice, it vanishes.
    XFontStruct* font = XLoadQueryFont(env.display, "9x15");
    if (!font)
        return;
    XSetFont(env.display, gc, font->fid);
    XSetFunction(env.display, gc, GXxor);
    XSetForeground(env.display, gc, ScenePixel(255, 255, 255));
    // Both strings start at (100,110) in a fixed-width font, so the second X lands on the first
    // and cancels it, leaving only OR.
    XDrawString(env.display, d, gc, 100, 110, "XOR", 3);
    XDrawString(env.display, d, gc, 100, 110, "X", 1);
    XFreeFont(env.display, font);
}

void ImageText(const t_SceneEnv& env, Drawable d, GC gc) {
    TextLines(env, d, gc, true);
}

} // namespace

// Draws the same background under every scene: eight vertical colour bands 20 pixels wide,
// covering 160 columns, with a checkerboard of light 8 by 8 squares on top. Xor and the other
// raster functions then act on pixels that differ. Example band 3: (96, 159, 35).
void DrawBackground(const t_SceneEnv& env, Drawable d, GC gc) {
    Reset(env, gc);
    for (int band = 0; band < 8; ++band) {
        XSetForeground(env.display, gc, ScenePixel(band * 32, 255 - band * 32, (band * 97) & 255));
        XFillRectangle(env.display, d, gc, band * 20, 0, 20, sceneHeight);
    }
    XSetForeground(env.display, gc, ScenePixel(240, 240, 240));
    // Each row of squares starts 8 pixels further right than the row above, so the light squares
    // alternate.
    for (int y = 0; y < sceneHeight; y += 8)
        for (int x = (y / 8) % 2 * 8; x < sceneWidth; x += 16)
            XFillRectangle(env.display, d, gc, x, y, 8, 8);
}

// The scene table, read in order until the entry whose name is null; main writes one pixel block
// per entry, in this order.
const t_Scene scenes[] = {
    {"points", Points},
    {"thin lines", ThinLines},
    {"wide lines", WideLines},
    {"dashed lines", DashedLines},
    {"wide dashed lines", WideDashedLines},
    {"wide dashed paths", WideDashedPaths},
    {"rectangles", Rectangles},
    {"wide rectangles", WideRectangles},
    {"filled rectangles", FilledRectangles},
    {"polygons", Polygons},
    {"thin arcs", ThinArcs},
    {"wide arcs", WideArcs},
    {"filled arcs", FilledArcs},
    {"small circles", SmallCircles},
    {"ellipses", Ellipses},
    {"pie and chord fills", PieAndChordFills},
    {"zero-extent arcs", ZeroExtentArcs},
    {"arc caps and widths", ArcCapsAndWidths},
    {"flat and large arcs", FlatAndLargeArcs},
    {"thin arcs with xor", ThinArcsXor},
    {"dashed thin arcs", DashedThinArcs},
    {"dashed wide arcs", DashedWideArcs},
    {"sharp joins", SharpJoins},
    {"closed polylines", ClosedPolylines},
    {"zero-length segments", ZeroLengthSegments},
    {"copy areas", CopyAreas},
    {"functions", Functions},
    {"pixmaps", Pixmaps},
    {"images", Images},
    {"text", Text},
    {"image text", ImageText},
    {nullptr, nullptr},
};
