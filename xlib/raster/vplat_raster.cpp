#include "vplat_raster_p.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace vplat {

std::uint32_t RasterOp(int function, std::uint32_t s, std::uint32_t d) {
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
        return std::fill(row + x1, row + x2 + 1, m_stored);
    for (int x = x1; x <= x2; ++x)
        row[x] = RasterOp(m_function, m_value, row[x]) | 0xFF000000U;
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
    return (num % den != 0 && ((num < 0) == (den < 0))) ? q + 1 : q;
}

} // namespace

void ThinLine(t_PixelWriter& on, t_PixelWriter* off, t_DashState& dash, QPoint from, QPoint to, bool drawLast) {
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
    if (dash.length == 0) {
        while (len-- > 0)
            on.Plot(x, y), advance();
        return;
    }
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
            crossings.push_back(CeilDiv(static_cast<long long>(a.x()) * den +
                                            static_cast<long long>(y - a.y()) * (b.x() - a.x()),
                                        den));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            if (crossings[i] < crossings[i + 1])
                writer.Span(static_cast<int>(crossings[i]), static_cast<int>(crossings[i + 1] - 1), y);
    }
}

namespace {

// Where (u, v) lies against the slice, by its skewed angle (counter-clockwise, degrees): -1 outside,
// 1 inside, 0 exactly on one of the two bounding rays.
int SliceSide(double u, double v, double start, double extent) {
    const double a = std::atan2(v, u) * 180.0 / M_PI;
    double rel = std::fmod(a - start, 360.0);
    if (rel < 0)
        rel += 360.0;
    constexpr double tie = 1e-9;
    if (std::abs(rel) < tie || std::abs(rel - 360.0) < tie || std::abs(rel - extent) < tie)
        return 0;
    return rel < extent ? 1 : -1;
}

} // namespace

t_ArcAngles ArcAngles(int angle1, int angle2) {
    const double start = angle1 / 64.0, extent = angle2 / 64.0;
    const bool whole = std::abs(angle2) >= 360 * 64;
    return extent < 0 ? t_ArcAngles{start + extent, -extent, whole} : t_ArcAngles{start, extent, whole};
}

bool InSkewedSlice(double u, double v, double start, double extent) {
    const int side = SliceSide(u, v, start, extent);
    if (side != 0)
        return side > 0;
    // The step down must move the angle by more than SliceSide's tie tolerance, or a point on a
    // horizontal ray stays a tie and is left out whatever side the inside is on.
    return SliceSide(u + 1e-6, v - 1e-9, start, extent) > 0;
}

namespace {

// Whether (u, v) (doubled, y upwards, centred) lies on the arc's side of the chord from the start point
// to the end point; a point on the chord belongs when the inside lies to its right, or below it where
// the chord is horizontal, as for polygon edges.
bool InsideChord(double u, double v, double w, double h, double start, double extent) {
    const double a = start * M_PI / 180.0, b = (start + extent) * M_PI / 180.0;
    const double x1 = w * std::cos(a), y1 = h * std::sin(a), x2 = w * std::cos(b), y2 = h * std::sin(b);
    const double cross = (x2 - x1) * (v - y1) - (y2 - y1) * (u - x1);
    const double scale = std::abs(x2 - x1) + std::abs(y2 - y1);
    if (std::abs(cross) > 1e-9 * scale * (w + h))
        return cross < 0;
    // On the chord: the inside is to the right (towards +u) when the chord runs downwards.
    return y2 < y1 || (y2 == y1 && x2 > x1);
}

} // namespace

void FillPie(t_PixelWriter& writer, const QRect& box, int angle1, int angle2, bool chord) {
    if (angle2 == 0 || box.width() < 1 || box.height() < 1)
        return;
    const auto [start, extent, whole] = ArcAngles(angle1, angle2);
    // A pixel is sampled at its integer point, as the X server samples filled shapes; in doubled
    // coordinates the test is exact. A point on the ellipse counts when the inside lies to its right,
    // or below it where the outline is horizontal.
    const long long w = box.width(), h = box.height();
    const long long cx2 = 2LL * box.x() + w, cy2 = 2LL * box.y() + h;
    const long long limit = w * w * h * h;
    for (int y = box.top(); y <= box.y() + box.height(); ++y) {
        const long long v2 = cy2 - 2LL * y;
        for (int x = box.left(); x <= box.x() + box.width(); ++x) {
            const long long u2 = 2LL * x - cx2;
            const long long s = u2 * u2 * h * h + v2 * v2 * w * w;
            if (s > limit || (s == limit && !(u2 < 0 || (u2 == 0 && v2 > 0))))
                continue;
            const bool inside =
                whole || (chord ? InsideChord(static_cast<double>(u2), static_cast<double>(v2), static_cast<double>(w),
                                              static_cast<double>(h), start, extent)
                                : InSkewedSlice(static_cast<double>(u2) / w, static_cast<double>(v2) / h, start, extent));
            if (inside)
                writer.Plot(x, y);
        }
    }
}

namespace {

// The nearest integer; an exact half goes up (the walk's diagonal step).
int NearestUp(double value) {
    const double floor = std::floor(value);
    if (std::abs(value - floor - 0.5) < 1e-9)
        return static_cast<int>(floor) + 1;
    return static_cast<int>(std::floor(value + 0.5));
}

// One quadrant of the thin outline of a w x h ellipse, as an 8-connected walk from the top (0, 0) to
// the side (w / 2, h / 2), x growing to the right and y downwards; an odd width puts the centre half a
// pixel left of the walk's origin. Where the curve is flat each column gets the pixel nearest it,
// moving down at most one row a column; once the slope half a column ahead reaches 1, each remaining
// row gets the pixel nearest it, never moving back.
std::vector<QPoint> QuadrantWalk(int w, int h) {
    const double a = w / 2.0, b = h / 2.0, c = (w & 1) / 2.0;
    const int xMax = w >> 1, yMax = h >> 1;
    std::vector<QPoint> walk{{0, 0}};
    int x = 0, y = 0;
    // An even width has two top pixels a side: the walk starts flat.
    if ((w & 1) == 0 && xMax >= 1)
        walk.emplace_back(++x, 0);
    while (b - y > 0 && (x + 0.5 + c) * b * b < (b - y) * a * a && x < xMax) {
        ++x;
        const double u = (x + c) / a;
        const int curve = std::min(NearestUp(b - b * std::sqrt(std::max(0.0, 1 - u * u))), yMax);
        y = std::min(curve, y + 1);
        walk.emplace_back(x, y);
    }
    if (y == yMax)
        while (x < xMax)
            walk.emplace_back(++x, yMax);
    for (int row = y + 1; row <= yMax; ++row) {
        const double v = (b - row) / b;
        x = std::min(std::max(NearestUp(-c + a * std::sqrt(std::max(0.0, 1 - v * v))), x), xMax);
        walk.emplace_back(x, row);
    }
    return walk;
}

} // namespace

void ThinArc(t_PixelWriter& writer, const QRect& box, int angle1, int angle2) {
    const int w = box.width(), h = box.height();
    if (w < 1 || h < 1)
        return;
    const t_ArcAngles arc = ArcAngles(angle1, angle2);
    const double cx = box.x() + w / 2.0, cy = box.y() + h / 2.0;
    std::vector<std::uint8_t> plotted(static_cast<std::size_t>(w + 1) * (h + 1));
    auto plot = [&](int x, int y) {
        std::uint8_t& seen = plotted[static_cast<std::size_t>(y - box.y()) * (w + 1) + (x - box.x())];
        const double u = (x - cx) / (w / 2.0), v = (cy - y) / (h / 2.0);
        if (seen || !(arc.whole || SliceSide(u, v, arc.start, arc.extent) >= 0))
            return;
        seen = 1;
        writer.Plot(x, y);
    };
    // The quadrant is mirrored about the centre; an odd size leaves a gap of one pixel between halves.
    const int left = box.x() + (w >> 1), right = left + (w & 1);
    const int top = box.y(), bottom = box.y() + h;
    for (const QPoint& p : QuadrantWalk(w, h)) {
        plot(left - p.x(), top + p.y());
        plot(right + p.x(), top + p.y());
        plot(left - p.x(), bottom - p.y());
        plot(right + p.x(), bottom - p.y());
    }
}

} // namespace vplat
