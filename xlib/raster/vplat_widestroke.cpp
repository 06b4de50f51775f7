/*
 * Rasterizes wide solid polylines into a bitmap of covered pixels over a rectangle. Each segment
 * becomes a quadrilateral filled row by row, and caps and joins are added as more convex polygons
 * or discs. t_Coverage collects these pieces so that a pixel hit by several of them is set only
 * once. Store then plots every covered pixel through the writer. WideStroke drops repeated points
 * first and adds all joins after all segments.
 */
#include "vplat_widestroke_p.h"

#include "vplat_raster_p.h"

#include <algorithm>
#include <cmath>

namespace vplat {

namespace {

// Integers computed through floating point come back a hair off; take them as exact.
double Snapped(double value) {
    // A value within 1e-7 of an integer becomes that integer, so 2.99999999 gives 3.
    const double nearest = std::round(value);
    return std::abs(value - nearest) < 1e-7 ? nearest : value;
}

// Snapping first keeps 3.0000001 at 3 rather than 4.
int Ceil(double value) {
    return static_cast<int>(std::ceil(Snapped(value)));
}

// The segment's perpendicular, scaled to halfWidth: from (0,0) to (4,0) with halfWidth 2 gives
// (0,2).
QPointF Normal(QPointF from, QPointF to, double halfWidth) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return QPointF(-d.y() / length * halfWidth, d.x() / length * halfWidth);
}

QPointF Direction(QPointF from, QPointF to, double length) {
    const QPointF d = to - from;
    return d / std::hypot(d.x(), d.y()) * length;
}

// Positive when b turns counter-clockwise from a in y-up axes; zero when they are parallel.
double Cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// Miters longer than this many half widths (an angle under 11 degrees) become bevels.
constexpr double miterLimit = 10.43;

// Fills the corner wedge on the outer side of the turn at `at`: a bevel triangle, then for miter
// joins the extra kite out to the tip. A round join is a full disc whatever the turn.
void Join(t_Coverage& coverage, QPointF before, QPointF at, QPointF after, double width, Qt::PenJoinStyle join) {
    if (join == Qt::RoundJoin)
        return coverage.FillDisc(at, width);
    const double half = width / 2;
    const QPointF n1 = Normal(before, at, half), n2 = Normal(at, after, half);
    // The outer side is opposite the turn.
    const double turn = Cross(at - before, after - at);
    // Collinear segments, whether straight on or turning back, get no bevel or miter join.
    if (turn == 0)
        return;
    const QPointF o1 = turn > 0 ? at - n1 : at + n1;
    const QPointF o2 = turn > 0 ? at - n2 : at + n2;
    const QPointF bevel[3] = {at, o1, o2};
    coverage.FillConvex(bevel, 3);
    if (join != Qt::MiterJoin)
        return;
    const QPointF d1 = Direction(before, at, 1), d2 = Direction(at, after, 1);
    // The cosine of the corner angle between the reversed incoming and the outgoing direction;
    // clamping keeps acos defined when rounding overshoots.
    const double cosine = std::clamp(-(d1.x() * d2.x() + d1.y() * d2.y()), -1.0, 1.0);
    const double halfAngle = std::acos(cosine) / 2;
    // A miter is 1/sin(halfAngle) half widths long, so this drops miters longer than the limit.
    if (std::sin(halfAngle) < 1 / miterLimit)
        return;
    // Intersects the outer edge through o1 along d1 with the one through o2 along d2; Cross(d1,
    // d2) is non-zero because the turn is.
    const double t = Cross(o2 - o1, d2) / Cross(d1, d2);
    const QPointF tip = o1 + d1 * t;
    const QPointF miter[4] = {at, o1, tip, o2};
    coverage.FillConvex(miter, 4);
}

} // namespace

// Row-major bits, one per pixel of the area; a negative width or height gives an empty bitmap.
t_Coverage::t_Coverage(const QRect& area)
    : m_area(area), m_bits(static_cast<std::size_t>(std::max(area.width(), 0)) * std::max(area.height(), 0)) {}

// Sets the inclusive span x1..x2 on row y after clipping; rows outside the area and empty spans
// change nothing.
void t_Coverage::Cover(int x1, int x2, int y) {
    if (y < m_area.top() || y > m_area.bottom())
        return;
    x1 = std::max(x1, m_area.left());
    x2 = std::min(x2, m_area.right());
    for (int x = x1; x <= x2; ++x)
        m_bits[static_cast<std::size_t>(y - m_area.top()) * m_area.width() + (x - m_area.left())] = 1;
}

void t_Coverage::FillConvex(const QPointF* points, int count) {
    double top = points[0].y(), bottom = top;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    std::vector<double> crossings;
    // Rows are half-open, and an edge counts for y in [top, bottom), so a vertex shared by two
    // edges gives one crossing. For example, a shape from y 0.5 to 2.5 fills rows 1 and 2.
    for (int y = Ceil(top); y < Ceil(bottom); ++y) {
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            QPointF a = points[i], b = points[(i + 1) % count];
            if (a.y() == b.y())
                continue;
            if (a.y() > b.y())
                std::swap(a, b);
            if (y < Snapped(a.y()) || y >= Snapped(b.y()))
                continue;
            crossings.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        // For a convex shape the outermost crossings bound the row. Crossings 1.5 and 3.5 cover x
        // 2 and 3.
        if (crossings.size() >= 2)
            Cover(Ceil(crossings.front()), Ceil(crossings.back()) - 1, y);
    }
}

void t_Coverage::FillDisc(QPointF centre, double diameter) {
    const double r = diameter / 2;
    for (int y = Ceil(centre.y() - r); y <= centre.y() + r; ++y)
        for (int x = Ceil(centre.x() - r); x <= centre.x() + r; ++x) {
            const double dx = x - centre.x(), dy = y - centre.y();
            const double s = dx * dx + dy * dy;
            // A pixel exactly on the circle counts only on the left half or straight above: for
            // diameter 2 at (0,0), (-1,0) and (0,-1) are in, while (1,0) and (0,1) are out.
            if (s < r * r || (s == r * r && (dx < 0 || (dx == 0 && dy < 0))))
                Cover(x, x, y);
        }
}

// Plots top to bottom, each row left to right.
void t_Coverage::Store(t_PixelWriter& writer) const {
    for (int y = 0; y < m_area.height(); ++y)
        for (int x = 0; x < m_area.width(); ++x)
            if (m_bits[static_cast<std::size_t>(y) * m_area.width() + x])
                writer.Plot(m_area.left() + x, m_area.top() + y);
}

namespace {

// The cap of a line that never leaves its point: a disc, or an axis-aligned square.
void Cap(t_Coverage& coverage, QPointF at, double width, Qt::PenCapStyle cap) {
    // A cap style other than round or square adds nothing.
    const double half = width / 2;
    if (cap == Qt::RoundCap)
        return coverage.FillDisc(at, width);
    if (cap != Qt::SquareCap)
        return;
    const QPointF square[4] = {at + QPointF(half, half), at + QPointF(half, -half), at + QPointF(-half, -half),
                               at + QPointF(-half, half)};
    coverage.FillConvex(square, 4);
}

// The points without repeats: a segment of no length has no direction, so it neither joins nor caps.
std::vector<QPoint> WithoutRepeats(const QPoint* points, int count) {
    std::vector<QPoint> kept;
    kept.reserve(count);
    for (int i = 0; i < count; ++i)
        if (kept.empty() || kept.back() != points[i])
            kept.push_back(points[i]);
    return kept;
}

} // namespace

// An empty input leaves the coverage unchanged, since the segment loop never runs.
void WideStroke(t_Coverage& coverage, const QPoint* input, int inputCount, int width, Qt::PenCapStyle cap,
                Qt::PenJoinStyle join) {
    const std::vector<QPoint> kept = WithoutRepeats(input, inputCount);
    const QPoint* points = kept.data();
    const int count = static_cast<int>(kept.size());
    // A line that never leaves its point is its cap alone.
    if (count == 1)
        return Cap(coverage, points[0], width, cap);
    const double half = width / 2.0;
    // Identical first and last points close the line, which then has no caps and instead gets a
    // join at points[0].
    const bool closed = count > 2 && points[0] == points[count - 1];
    for (int i = 0; i + 1 < count; ++i) {
        QPointF a = points[i], b = points[i + 1];
        const bool first = i == 0 && !closed, last = i + 2 == count && !closed;
        // Square caps extend the first and last segments by half the width along their own
        // direction.
        if (cap == Qt::SquareCap) {
            if (first)
                a -= Direction(a, b, half);
            if (last)
                b += Direction(points[i], b, half);
        }
        const QPointF n = Normal(a, b, half);
        const QPointF quad[4] = {a + n, b + n, b - n, a - n};
        coverage.FillConvex(quad, 4);
        if (cap == Qt::RoundCap) {
            if (first)
                coverage.FillDisc(a, width);
            if (last)
                coverage.FillDisc(b, width);
        }
    }
    // Joins go at each interior point.
    for (int i = 1; i + 1 < count; ++i)
        Join(coverage, points[i - 1], points[i], points[i + 1], width, join);
    if (closed)
        Join(coverage, points[count - 2], points[0], points[1], width, join);
}

} // namespace vplat
