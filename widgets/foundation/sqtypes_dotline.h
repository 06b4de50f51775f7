// Dotted lines and rectangles, the library's focus marks.
#pragma once

#include <VornType/vorntype_export.h>

#include <QColor>
#include <QRect>

class QPainter;

/// Draws the pixels at even distances (0, 2, 4 ...) of a line of `length` pixels from (x, y),
/// rightwards when horizontal, downwards otherwise, with the raster operation `rop` (older numbering,
/// see SQ_RasterOp). The painter's pen stays `color`; its composition mode is restored. Null is ignored.
VORNTYPE_EXPORT void SQTypes_DrawDotLine(QPainter* p, int x, int y, int length, bool horizontal,
                                         const QColor& color, int rop);
/// A dotted outline on the pixels of `r`, its four sides meeting without overlap, so that drawing it
/// twice with XOR restores the pixels.
VORNTYPE_EXPORT void SQTypes_DrawDotRect(QPainter* p, const QRect& r, const QColor& color, int rop);
