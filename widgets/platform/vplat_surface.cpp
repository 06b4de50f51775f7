/*
 * Keeps an off-screen RGB32 copy of a widget's client area. Fit sizes it to the widget.
 * BeginRender and EndRender bracket a render and clear the stale flag. Flush and FlushLater record
 * drawn rectangles and ask Qt to repaint them. A paint event checks Covers and then uses CopyTo to
 * copy those parts instead of rendering again.
 */
#include <VornType/vplat_surface.h>

#include <QPainter>
#include <QWidget>

#include <utility>

namespace vplat {

namespace {

// Turns logical DPI into dots per metre: 96 dpi gives 3780.
constexpr double inchesPerMetre = 39.3700787;

QImage NewImage(const QWidget* widget, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.setDotsPerMeterX(qRound(widget->logicalDpiX() * inchesPerMetre));
    image.setDotsPerMeterY(qRound(widget->logicalDpiY() * inchesPerMetre));
    return image;
}

} // namespace

void t_Surface::Fit(const QWidget* widget) {
    const QSize size = widget->size().expandedTo(QSize(0, 0));
    // The same size keeps the pixels, the flushed region and the stale flag.
    if (size == i_image.size() && !i_image.isNull()) return;
    QImage image = NewImage(widget, size);
    image.fill(Qt::white);
    // Old pixels stay top-left, and any growth shows white.
    if (!i_image.isNull() && !size.isEmpty()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, i_image);
    }
    i_image = image;
    // Regions flushed on the old image no longer apply, and the new one must be rendered before it
    // is shown.
    i_flush = QRegion();
    i_stale = true;
}

void t_Surface::BeginRender(QPainter* painter) {
    i_painter = painter;
}

void t_Surface::EndRender() {
    i_painter = nullptr;
    i_stale = false;
}

void t_Surface::Flush(QWidget* widget, const QRect& rect) {
    const QRect shown = rect & QRect(QPoint(0, 0), i_image.size());
    if (shown.isEmpty()) return;
    i_flush += shown;
    widget->update(shown);
}

void t_Surface::FlushLater(QWidget* widget, const QRect& rect) {
    if (rect.isEmpty()) return;
    const bool scheduled = !i_pending.isEmpty();
    i_pending |= rect;
    // Only the first rectangle between two turns of the loop queues a call; later ones widen the
    // bounding rectangle: (0,0,10,10) then (50,50,10,10) gives (0,0,60,60).
    if (scheduled) return;
    // The widget owns this surface (directly or through its helper child), so a call that outlives
    // it is dropped together with it.
    QMetaObject::invokeMethod(
        widget,
        [this, widget] {
            // Emptied before Flush, so a FlushLater made during the flush queues a fresh call.
            const QRect pending = std::exchange(i_pending, QRect());
            Flush(widget, pending);
        },
        Qt::QueuedConnection);
}

bool t_Surface::Covers(const QRegion& region) const {
    return !i_stale && !i_image.isNull() && (region - i_flush - i_pending).isEmpty();
}

void t_Surface::CopyTo(QPainter& painter, const QRegion& region) {
    for (const QRect& rect : region)
        painter.drawImage(rect.topLeft(), i_image, rect);
    i_flush -= region;
}

} // namespace vplat
