// Wide dashed lines, pixel for pixel as an X server draws them: each dash a polygon of its own with the
// caps of on/off dashes, joins where a dash runs through a corner, and the server's order of storing.
#pragma once

#include "vplat_raster_p.h"

#include <QPoint>
#include <QRect>

namespace vplat {

struct t_WideDashPen {
    int width = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    int dashLength = 4; ///< pixels on, then as many off
    int dashOffset = 0;
    bool notLast = false; ///< the butt cap that leaves a thin line's last point out
};

/// Strokes the polyline with the dashed pen, clipped to `clip`: `on` stores the on dashes; `off`, when
/// given, the off dashes of a double dash in the background. Where dashes overlap, the one drawn later
/// wins; functions that read the destination store each pixel once, except on a single line with
/// other than round caps, where the server stores every piece as it comes.
void WideDash(t_PixelWriter& on, t_PixelWriter* off, const QRect& clip, const QPoint* points, int count,
              const t_WideDashPen& pen);

} // namespace vplat
