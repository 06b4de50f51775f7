// Wide solid arcs, pixel for pixel as an X server builds them: the band swept by the line's width
// along the true ellipse, quadrant by quadrant, with caps built from the faces at the arc's ends.
#pragma once

#include "vplat_raster_p.h"

#include <QRect>

namespace vplat {

/// Strokes the arc of the ellipse inscribed in `box` (angles in 64ths of a degree, as Xlib takes them)
/// with a solid pen `width` pixels wide and the given cap style, storing each pixel once through
/// `writer`, clipped to `clip`. A whole ellipse is filled span by span as the server fills it. A width
/// of 0 draws the one-pixel-wide band without caps, as the server draws the thin arcs its stepper
/// does not take. An extent of 0 leaves the caps alone.
void WideArc(t_PixelWriter& writer, const QRect& clip, const QRect& box, int angle1, int angle2, int width,
             Qt::PenCapStyle cap);

/// The same arc dashed: dashes of `dashLength` pixels along the arc (measured on a polygon through it)
/// from `dashOffset` into the pattern, each on dash capped when the dashes are on/off; with `off`
/// given (a double dash), the off dashes go through it first and the on dashes over them.
void WideDashedArc(t_PixelWriter& on, t_PixelWriter* off, const QRect& clip, const QRect& box, int angle1,
                   int angle2, int width, Qt::PenCapStyle cap, int dashLength, int dashOffset);

} // namespace vplat
