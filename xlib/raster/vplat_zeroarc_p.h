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

} // namespace vplat
