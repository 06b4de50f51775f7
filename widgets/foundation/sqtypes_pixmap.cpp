#include <VornType/sqtypes_pixmap.h>

#include <VornType/vorntypes_syscolor.h>

#include <QBitmap>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

enum : int { ButtonFace = 15, GreyText = 17, ButtonHighlight = 20 };

// The pixels that make up the picture: the source's own mask, else a guess from its corner colour.
QBitmap Shape(const QPixmap& source) {
    if (source.hasAlpha()) return source.mask();
    const QImage guess = source.toImage().createHeuristicMask(true);
    return QBitmap::fromImage(guess, Qt::MonoOnly | Qt::ThresholdDither);
}

// Draws the set bits of `shape` at `at` in `color`; unset bits stay untouched.
void Stamp(QPainter& painter, const QBitmap& shape, QPoint at, const QColor& color) {
    painter.setPen(color);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawPixmap(at, shape);
}

// Where a side of `length` pixels starts inside a span of `span` pixels, and which source pixel comes first.
std::pair<int, int> CenterSpan(int start, int span, int length) {
    if (length <= span) return {start + (span - length) / 2, 0};
    return {start, (length - span) / 2};
}

} // namespace

QPixmap VornTypes_CreateDisablePixmap(const QPixmap& source) {
    if (source.width() == 0) return source;
    const bool masked = source.hasAlpha();
    const QBitmap shape = Shape(source);
    QPixmap result(source.width() + 1, source.height() + 1);
    result.fill(VornTypes_GetSysColor(ButtonFace));
    {
        QPainter painter(&result);
        Stamp(painter, shape, QPoint(1, 1), VornTypes_GetSysColor(ButtonHighlight));
        Stamp(painter, shape, QPoint(0, 0), VornTypes_GetSysColor(GreyText));
    }
    if (masked) {
        QBitmap mask(result.size());
        mask.clear();
        {
            QPainter painter(&mask);
            Stamp(painter, shape, QPoint(0, 0), Qt::color1);
            Stamp(painter, shape, QPoint(1, 1), Qt::color1);
        }
        result.setMask(mask);
    }
    return result;
}

void SQTypes_DrawCenterPixmap(QPainter* p, const QRect& r, const QPixmap& pm) {
    if (!p || pm.isNull()) return;
    const auto [dx, sx] = CenterSpan(r.left(), r.width(), pm.width());
    const auto [dy, sy] = CenterSpan(r.top(), r.height(), pm.height());
    // A plain copy onto the device: no transformation, no clipping, mask honoured.
    p->save();
    p->resetTransform();
    p->setClipping(false);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawPixmap(QPoint(dx, dy), pm, QRect(sx, sy, pm.width() - sx, pm.height() - sy));
    p->restore();
}

void SQTypes_ResamplePixmap(QPixmap& pm, int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (pm.width() == w && pm.height() == h) return;
    if (w == 0 || h == 0) {
        pm = QPixmap();
        return;
    }
    if (pm.isNull()) {
        // Fresh pixels would otherwise hold whatever the memory held.
        pm = QPixmap(w, h);
        pm.fill(Qt::transparent);
        return;
    }
    pm = pm.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
