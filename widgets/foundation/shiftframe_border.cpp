/*
 * Keeps a window filled with one colour. SetColor and every expose call Show, which refills the
 * backing store only when the colour changed or the window size differs from the store's, then
 * flushes the kept pixels. Place moves the window only on a real change.
 */
#include "shiftframe_border_p.h"

#include <QImage>
#include <QPainter>

t_ShiftFrameBorder::t_ShiftFrameBorder(const char* name) {
    // Tool-tip windows stay on top and, unlike popups, never grab the mouse.
    setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QLatin1StringView(name));
}

t_ShiftFrameBorder::~t_ShiftFrameBorder() = default;

void t_ShiftFrameBorder::Place(const QRect& rect) {
    if (rect != geometry()) setGeometry(rect);
}

void t_ShiftFrameBorder::SetColor(const QColor& color) {
    if (color == i_color) return;
    i_color = color;
    i_filled = false;
    Show();
}

void t_ShiftFrameBorder::exposeEvent(QExposeEvent*) {
    Show();
}

void t_ShiftFrameBorder::Show() {
    if (!isExposed()) return;
    const QRect area(QPoint(0, 0), size());
    if (!i_filled || i_store.size() != area.size()) Fill(area);
    i_store.flush(area);
}

// An image device is filled directly; any other device is filled through a painter.
void t_ShiftFrameBorder::Fill(const QRect& area) {
    i_store.resize(area.size());
    i_store.beginPaint(area);
    QPaintDevice* const device = i_store.paintDevice();
    if (device->devType() == QInternal::Image)
        static_cast<QImage*>(device)->fill(i_color);
    else
        QPainter(device).fillRect(area, i_color);
    i_store.endPaint();
    i_filled = true;
}
