/*
 * Stores pixels for the Xlib drawing functions. RasterOp combines source and destination by
 * function number, and t_PixelWriter clips and stores pixels, spans and rectangles through it.
 * ThinLine walks a Bresenham error term. It takes a prefetching pointer path when the line is
 * solid, the target is 32-bit and both ends are inside; otherwise it plots with clipping and
 * dashes. FillPolygonEvenOdd computes each row's edge crossings in integer arithmetic and fills
 * between pairs of them.
 */
#include "vplat_raster_p.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vplat {

std::uint32_t RasterOp(int function, std::uint32_t s, std::uint32_t d) {
    // The low four bits pick one of sixteen boolean functions of s and d. Function 6 with s
    // 0x00FF00 and d 0x0000FF gives 0x00FFFF, and 15 falls to the default, which sets every bit.
    switch (function & 15) {
    case 0: return 0;
    case 1: return s & d;
    case 2: return s & ~d;
    case 3: return s;
    case 4: return ~s & d;
    case 5: return d;
    case 6: return s ^ d;
    case 7: return s | d;
    case 8: return ~(s | d);
    case 9: return ~s ^ d;
    case 10: return ~d;
    case 11: return s | ~d;
    case 12: return ~s;
    case 13: return ~s | d;
    case 14: return ~(s & d);
    default: return ~0U;
    }
}

namespace {

// Stores four pixels a time: a short row costs a few stores instead of one a pixel.
void FillRow(std::uint32_t* row, int count, std::uint32_t value) {
    const std::uint32_t quad[4] = {value, value, value, value};
    int x = 0;
    for (; x + 4 <= count; x += 4)
        std::memcpy(row + x, quad, sizeof quad);
    for (; x < count; ++x)
        row[x] = value;
}

} // namespace

// Sizes are clamped at zero and kept unsigned, so one comparison rejects both negative and
// too-large coordinates. The stored value has its alpha byte forced opaque, and the copy function
// is flagged so that stores can skip RasterOp.
t_PixelWriter::t_PixelWriter(QImage& image, int function, std::uint32_t value)
    : m_image(image), m_bits(image.bits()), m_stride(image.bytesPerLine()),
      m_width(static_cast<unsigned>(std::max(image.width(), 0))),
      m_height(static_cast<unsigned>(std::max(image.height(), 0))), m_function(function & 15), m_value(value),
      m_stored(value | 0xFF000000U), m_mono(image.depth() == 1), m_copy((function & 15) == 3) {}

void t_PixelWriter::PlotMono(int x, int y) {
    const std::uint32_t d = m_image.pixelIndex(x, y);
    m_image.setPixel(x, y, RasterOp(m_function, m_value & 1, d) & 1);
}

void t_PixelWriter::Span(int x1, int x2, int y) {
    if (static_cast<unsigned>(y) >= m_height)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, static_cast<int>(m_width) - 1);
    if (x1 > x2)
        return;
    if (m_mono) {
        for (int x = x1; x <= x2; ++x)
            PlotMono(x, y);
        return;
    }
    auto* row = reinterpret_cast<std::uint32_t*>(m_bits + static_cast<std::ptrdiff_t>(y) * m_stride);
    if (m_copy)
        return FillRow(row + x1, x2 - x1 + 1, m_stored);
    for (int x = x1; x <= x2; ++x)
        row[x] = RasterOp(m_function, m_value, row[x]) | 0xFF000000U;
}

void t_PixelWriter::Fill(const QRect& rect) {
    const int left = std::max(rect.left(), 0), top = std::max(rect.top(), 0);
    const int right = std::min(rect.right(), static_cast<int>(m_width) - 1);
    const int bottom = std::min(rect.bottom(), static_cast<int>(m_height) - 1);
    if (left > right || top > bottom)
        return;
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    if (m_mono || !m_copy) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            Span(area.left(), area.right(), y);
        return;
    }
    std::uint32_t* row = Address(area.left(), area.top());
    for (int y = 0; y < area.height(); ++y, row += m_stride / 4)
        FillRow(row, area.width(), m_stored);
}

namespace {

void PlotDashed(t_PixelWriter& on, t_PixelWriter* off, const t_DashState& dash, int x, int y) {
    if (dash.On())
        on.Plot(x, y);
    else if (off)
        off->Plot(x, y);
}

long long CeilDiv(long long num, long long den) {
    const long long q = num / den;
    // Division truncates toward zero, so only a positive quotient with a remainder needs rounding
    // up. For example, 7/2 gives 4, while -7/2 truncates to -3, which is already its ceiling.
    return (num % den != 0 && ((num < 0) == (den < 0))) ? q + 1 : q;
}

// How many pixels ahead of the walk its cache lines are requested: stores to a large image miss the
// cache at almost every pixel of a steep line, and the requests overlap only when made early.
constexpr int ahead = 16;

// The walk of a solid line whose pixels all lie inside a 32-bit target, by pointer. `minorAhead` is
// the minor steps the walk makes over `ahead` pixels, near enough for fetching ahead.
void SolidLineInside(const t_PixelWriter& on, std::uint32_t* pixel, int e, int e1, int e3, int len,
                     std::ptrdiff_t majorStep, std::ptrdiff_t minorStep, int minorAhead) {
    const std::ptrdiff_t lead = ahead * majorStep + minorAhead * minorStep;
    for (; len > 0; --len) {
        if (len > ahead)
            __builtin_prefetch(pixel + lead, 1);
        on.Store(pixel);
        pixel += majorStep;
        e += e1;
        if (e >= 0)
            pixel += minorStep, e += e3;
    }
}

} // namespace

void ThinLine(t_PixelWriter& on, t_PixelWriter* off, t_DashState& dash, QPoint from, QPoint to,
              bool drawLast) {
    int adx = to.x() - from.x(), ady = to.y() - from.y();
    int sdx = 1, sdy = 1;
    if (adx < 0)
        adx = -adx, sdx = -1;
    if (ady < 0)
        ady = -ady, sdy = -1;
    const bool xAxis = adx > ady;
    const int major = xAxis ? adx : ady, minor = xAxis ? ady : adx;
    // The minor step is taken at the first half-way point or later: ties step in every octant, as an
    // X server without a configured zero-line bias draws.
    const int e1 = minor * 2, e3 = -major * 2;
    int e = -major;
    // From (0,0) to (4,1): major is 4, minor is 1, and e starts at -4 and gains 2 a step. At x=2
    // it reaches 0, so y steps and e drops by 8, giving pixels (0,0), (1,0), (2,1) and (3,1);
    // drawLast adds (4,1).
    int len = major + (drawLast ? 1 : 0);
    int x = from.x(), y = from.y();
    const int majorX = xAxis ? sdx : 0, majorY = xAxis ? 0 : sdy;
    const int minorX = xAxis ? 0 : sdx, minorY = xAxis ? sdy : 0;
    auto advance = [&] {
        x += majorX, y += majorY;
        e += e1;
        if (e >= 0)
            x += minorX, y += minorY, e += e3;
    };
    // With both ends inside, every pixel is inside, since the walk stays within their bounding
    // box. Byte strides become pixel strides, and the minor offset ahead is ahead*minor/major
    // rounded, or zero for a one-point line.
    if (dash.length == 0 && on.Direct() && on.Contains(from) && on.Contains(to))
        return SolidLineInside(on, on.Address(x, y), e, e1, e3, len,
                               (majorY * on.Stride()) / 4 + majorX, (minorY * on.Stride()) / 4 + minorX,
                               major > 0 ? (ahead * minor + major / 2) / major : 0);
    if (dash.length == 0) {
        while (len-- > 0)
            on.Plot(x, y), advance();
        return;
    }
    // The dash moves one position per pixel, and its state lives in the caller's object, so
    // consecutive segments continue the pattern.
    while (len-- > 0) {
        PlotDashed(on, off, dash, x, y);
        dash.Step();
        advance();
    }
}

void FillPolygonEvenOdd(t_PixelWriter& writer, const QPoint* points, int count) {
    if (count < 3)
        return;
    int top = points[0].y(), bottom = top;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    std::vector<long long> crossings;
    for (int y = top; y < bottom; ++y) {
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            QPoint a = points[i], b = points[(i + 1) % count];
            if (a.y() == b.y())
                continue;
            if (a.y() > b.y())
                std::swap(a, b);
            if (y < a.y() || y >= b.y())
                continue;
            const long long den = b.y() - a.y();
            // The crossing is a.x + (y-a.y)(b.x-a.x)/den rounded up, the first pixel on or right
            // of the edge. For edge (0,0)-(3,6) at row 2 this is 6/6 = 1. The products are widened
            // to long long.
            crossings.push_back(CeilDiv(static_cast<long long>(a.x()) * den +
                                            static_cast<long long>(y - a.y()) * (b.x() - a.x()),
                                        den));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit. Each span stops one short of the exit, so
        // right edges are exclusive and equal crossings fill nothing.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            if (crossings[i] < crossings[i + 1])
                writer.Span(static_cast<int>(crossings[i]), static_cast<int>(crossings[i + 1] - 1), y);
    }
}

} // namespace vplat
