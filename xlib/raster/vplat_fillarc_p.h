// Filled arcs (whole ellipses, pie slices and chord segments), span for span as an X server fills them.
#pragma once

#include "vplat_raster_p.h"

#include <QRect>

namespace vplat {

/// Fills the ellipse inscribed in `box`, or with an extent under 360 degrees (angles in 64ths of a
/// degree, as Xlib takes them) its pie slice, or with `chord` the part the chord between the arc's ends
/// cuts off. An empty extent or box, or a box one pixel wide and of odd height, fills nothing.
void FillArc(t_PixelWriter& writer, const QRect& box, int angle1, int angle2, bool chord);

} // namespace vplat
