/*
 * Draws dotted lines as single points on every second pixel, changing the composition mode only
 * for the drawing, and builds dotted rectangles from four such lines.
 */
#include <VornType/sqtypes_dotline.h>

#include <VornType/sq_qt2.h>

#include <QPainter>
#include <QPolygon>

void SQTypes_DrawDotLine(QPainter* p, int x, int y, int length, bool horizontal, const QColor& color,
                         int rop) {
    if (!p || length <= 0) return;
    QPolygon dots;
    // One point per even offset: length 5 gives points 0, 2 and 4, so (5 + 1) / 2 = 3.
    dots.reserve((length + 1) / 2);
    for (int i = 0; i < length; i += 2)
        dots.append(horizontal ? QPoint(x + i, y) : QPoint(x, y + i));
    p->setPen(QPen(color, 0));
    const QPainter::CompositionMode previous = p->compositionMode();
    p->setCompositionMode(SQ_CompositionMode(rop));
    p->drawPoints(dots);
    p->setCompositionMode(previous);
}

void SQTypes_DrawDotRect(QPainter* p, const QRect& r, const QColor& color, int rop) {
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    // Each side starts at a corner and stops one pixel short of the next, so every corner belongs
    // to exactly one side.
    SQTypes_DrawDotLine(p, x, y, w - 1, true, color, rop);
    SQTypes_DrawDotLine(p, x + w - 1, y, h - 1, false, color, rop);
    SQTypes_DrawDotLine(p, x + 1, y + h - 1, w - 1, true, color, rop);
    SQTypes_DrawDotLine(p, x, y + 1, h - 1, false, color, rop);
}
