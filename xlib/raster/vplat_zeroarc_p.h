// Thin (zero-width) solid arcs, pixel for pixel as an X server's incremental ellipse stepper draws them.
#pragma once

#include "vplat_raster_p.h"

#include <QRect>

namespace vplat {

/// Draws the one-pixel outline of the arc of the ellipse inscribed in `box` (w + 1 by h + 1 pixels for
/// the whole ellipse), angles in 64ths of a degree as Xlib takes them. Pixels the stepper reaches twice
/// are stored twice, as the server stores them, which shows with functions such as xor.
/// Returns false, drawing nothing, for an ellipse the stepper does not take (sides unequal and one
/// over 800 pixels): the server draws those through its wide arc code.
bool ZeroArc(t_PixelWriter& writer, const QRect& box, int angle1, int angle2);

/// The same outline dashed: pixels counted along the arc from its start angle (the end angle when
/// the extent is negative), `dashLength` on and as many off from `dashOffset` into the pattern. The on
/// dashes are stored through `on`, then those off through `off` when given (a double dash). Returns
/// false, drawing nothing, where ZeroArc does.
bool ZeroArcDashed(t_PixelWriter& on, t_PixelWriter* off, const QRect& box, int angle1, int angle2,
                   int dashLength, int dashOffset);

} // namespace vplat
