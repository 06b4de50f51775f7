// Solid wide lines rasterised as an X server does: each segment a polygon of its edges at half the width
// either side, caps and joins as polygons or discs, a pixel covered when its integer point lies inside
// (left and top edges inclusive). The union is stored once, so a raster operation touches each pixel once.
#pragma once

#include "vplat_raster_p.h"

#include <QPointF>

#include <cstdint>
#include <vector>

namespace vplat {

class t_Coverage {
public:
    explicit t_Coverage(const QRect& area);
    /// Covers the inside of a convex polygon.
    void FillConvex(const QPointF* points, int count);
    /// Covers the disc of diameter `diameter` around `centre`.
    void FillDisc(QPointF centre, double diameter);
    void Store(t_PixelWriter& writer) const;
    void Cover(int x1, int x2, int y); // x1..x2 inclusive, clipped to the area

private:
    QRect m_area;
    std::vector<std::uint8_t> m_bits;
};

/// Strokes the polyline with a solid wide pen; a polyline whose last point is its first joins there.
void WideStroke(t_Coverage& coverage, const QPoint* points, int count, int width, Qt::PenCapStyle cap,
                Qt::PenJoinStyle join);

} // namespace vplat
