/*
 * Implements the X drawing calls over a platform draw context. Each call checks its array and
 * count and converts X records before drawing. It then goes through Draw, which resolves the
 * handles, opens the context with BeginDraw and the GC fields the call reads, runs the paint step
 * and closes with EndDraw. Calls return 1 after painting and 0 otherwise.
 */
#include <Ravlin/xlib_draw.h>

#include <Ravlin/t_xdrawable.h>
#include <Ravlin/t_xgcontext.h>
#include "vplat_context_p.h"
#include <Ravlin/xlib_constants.h>
#include "xlib_registry_p.h"

#include <vector>

using namespace WXLib;

namespace {

// One bracketed drawing call: the live drawable's context with the GC applied, or nothing.
template <class Paint> int Draw(Drawable d, GC gc, unsigned long mask, Paint paint) {
    t_XDrawable* drawable = LiveDrawable(d);
    t_XGContext* context = LiveGC(gc);
    // A null GC passes null to BeginDraw, which means the drawable's default GC; a non-null GC
    // that is not live rejects the call.
    if (!drawable || (gc && !context))
        return 0;
    vplat::t_DrawContext* dc = drawable->BeginDraw(mask, context);
    // EndDraw runs only after a context was returned, so each opened context is closed exactly
    // once.
    if (!dc)
        return 0;
    paint(*dc);
    drawable->EndDraw();
    return 1;
}

// These are the masks passed to BeginDraw: points and rectangle fills use function and foreground,
// and lines add width, style, cap and join.
constexpr unsigned long pointMask = GCFunction | GCForeground;
constexpr unsigned long lineMask = pointMask | GCLineWidth | GCLineStyle | GCCapStyle | GCJoinStyle;
// The background is for XDrawImageString's box; XDrawString adds GCFunction, since only it draws
// through the function.
constexpr unsigned long textMask = GCForeground | GCBackground | GCFont;

// Polygons of up to this many points need no allocation.
constexpr int fixedPoints = 64;

// The points as absolute 32-bit points.
class t_Points {
public:
    // With CoordModePrevious each point after the first adds to the running position: (10,10),
    // (5,0), (0,5) give (10,10), (15,10), (15,15). Up to 64 points use the inline array.
    t_Points(const XPoint* points, int n, int mode) : m_count(n) {
        // The comma operator sizes the vector before taking its data pointer.
        QPoint* out = n <= fixedPoints ? m_fixed : (m_heap.resize(n), m_heap.data());
        QPoint at;
        for (int i = 0; i < n; ++i) {
            const QPoint p(points[i].x, points[i].y);
            at = (mode == CoordModePrevious && i > 0) ? at + p : p;
            out[i] = at;
        }
        m_points = out;
    }
    const QPoint* Data() const { return m_points; }
    int Count() const { return m_count; }

private:
    QPoint m_fixed[fixedPoints];
    std::vector<QPoint> m_heap;
    // This may point at the object's own m_fixed, so t_Points is used in place and not copied.
    const QPoint* m_points = nullptr;
    int m_count;
};

QRect Box(int x, int y, unsigned int w, unsigned int h) {
    return QRect(x, y, static_cast<int>(w), static_cast<int>(h));
}

void Rectangle(vplat::t_DrawContext& dc, int x, int y, int w, int h) {
    // The far corner is (x + w, y + h) and the fifth point closes the path: w 3 and h 2 span 4 by
    // 3 pixels with thin lines.
    const QPoint corners[5] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
    dc.Polyline(corners, 5);
}

QString Latin1(const char* string, int length) {
    // A null string or a length of 0 or below gives empty text, which the string calls skip; each
    // byte becomes one character.
    return (string && length > 0) ? QString::fromLatin1(string, length) : QString();
}

} // namespace

int XDrawPoint(Display*, Drawable d, GC gc, int x, int y) {
    return Draw(d, gc, pointMask, [&](vplat::t_DrawContext& dc) { dc.SetPixel(QPoint(x, y)); });
}

int XDrawPoints(Display*, Drawable d, GC gc, XPoint* points, int n, int mode) {
    // Checked before t_Points is built, so a null or empty array is never read.
    if (!points || n < 1)
        return 0;
    const t_Points absolute(points, n, mode);
    return Draw(d, gc, pointMask, [&](vplat::t_DrawContext& dc) {
        for (int i = 0; i < n; ++i)
            dc.SetPixel(absolute.Data()[i]);
    });
}

int XDrawLine(Display*, Drawable d, GC gc, int x1, int y1, int x2, int y2) {
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) {
        dc.MoveTo(QPoint(x1, y1));
        dc.LineTo(QPoint(x2, y2));
    });
}

int XDrawLines(Display*, Drawable d, GC gc, XPoint* points, int n, int mode) {
    if (!points || n < 2)
        return 0;
    const t_Points absolute(points, n, mode);
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) { dc.Polyline(absolute.Data(), n); });
}

int XDrawSegments(Display*, Drawable d, GC gc, XSegment* segments, int n) {
    if (!segments || n < 1)
        return 0;
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) {
        for (int i = 0; i < n; ++i) {
            // A MoveTo for each segment keeps the segments apart, unlike the single polyline of
            // XDrawLines.
            dc.MoveTo(QPoint(segments[i].x1, segments[i].y1));
            dc.LineTo(QPoint(segments[i].x2, segments[i].y2));
        }
    });
}

int XDrawRectangle(Display*, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h) {
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) {
        Rectangle(dc, x, y, static_cast<int>(w), static_cast<int>(h));
    });
}

int XDrawRectangles(Display*, Drawable d, GC gc, XRectangle* rects, int n) {
    if (!rects || n < 1)
        return 0;
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) {
        for (int i = 0; i < n; ++i)
            Rectangle(dc, rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    });
}

int XDrawArc(Display*, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h, int angle1, int angle2) {
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) { dc.Arc(Box(x, y, w, h), angle1, angle2); });
}

int XDrawArcs(Display*, Drawable d, GC gc, XArc* arcs, int n) {
    if (!arcs || n < 1)
        return 0;
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) {
        for (int i = 0; i < n; ++i)
            dc.Arc(Box(arcs[i].x, arcs[i].y, arcs[i].width, arcs[i].height), arcs[i].angle1, arcs[i].angle2);
    });
}

int XFillRectangle(Display*, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h) {
    return Draw(d, gc, pointMask, [&](vplat::t_DrawContext& dc) { dc.FillRect(Box(x, y, w, h)); });
}

int XFillRectangles(Display*, Drawable d, GC gc, XRectangle* rects, int n) {
    if (!rects || n < 1)
        return 0;
    return Draw(d, gc, pointMask, [&](vplat::t_DrawContext& dc) {
        for (int i = 0; i < n; ++i)
            dc.FillRect(Box(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
    });
}

int XFillPolygon(Display*, Drawable d, GC gc, XPoint* points, int n, int, int mode) {
    if (!points || n < 1)
        return 0;
    const t_Points absolute(points, n, mode);
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) { dc.Polygon(absolute.Data(), n); });
}

int XFillArc(Display*, Drawable d, GC gc, int x, int y, unsigned int w, unsigned int h, int angle1, int angle2) {
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) { dc.Pie(Box(x, y, w, h), angle1, angle2); });
}

int XFillArcs(Display*, Drawable d, GC gc, XArc* arcs, int n) {
    if (!arcs || n < 1)
        return 0;
    return Draw(d, gc, lineMask, [&](vplat::t_DrawContext& dc) {
        for (int i = 0; i < n; ++i)
            dc.Pie(Box(arcs[i].x, arcs[i].y, arcs[i].width, arcs[i].height), arcs[i].angle1, arcs[i].angle2);
    });
}

int XDrawString(Display*, Drawable d, GC gc, int x, int y, const char* string, int length) {
    const QString text = Latin1(string, length);
    // Empty text returns 0 before any drawable or GC is looked up.
    if (text.isEmpty())
        return 0;
    return Draw(d, gc, textMask | GCFunction,
                [&](vplat::t_DrawContext& dc) { dc.TextOut(QPoint(x, y), text, false); });
}

int XDrawImageString(Display*, Drawable d, GC gc, int x, int y, const char* string, int length) {
    const QString text = Latin1(string, length);
    if (text.isEmpty())
        return 0;
    return Draw(d, gc, textMask, [&](vplat::t_DrawContext& dc) { dc.TextOut(QPoint(x, y), text, true); });
}

int XCopyArea(Display*, Drawable source, Drawable destination, GC gc, int sourceX, int sourceY, unsigned int w,
              unsigned int h, int destinationX, int destinationY) {
    t_XDrawable* from = LiveDrawable(source);
    // Only a pixmap or a window with a surface has pixels to copy; an outside painter or an empty
    // drawable cannot be a source.
    const QImage* image = from ? from->Pixels() : nullptr;
    if (!image)
        return 0;
    // The source is checked first, so a failed source never opens the destination.
    return Draw(destination, gc, GCFunction, [&](vplat::t_DrawContext& dc) {
        dc.Blit(QPoint(destinationX, destinationY), *image, Box(sourceX, sourceY, w, h), dc.MixMode());
    });
}
