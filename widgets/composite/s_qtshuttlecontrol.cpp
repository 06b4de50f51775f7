/*
 * Base for the drawn parts of a shuttle window. It keeps the parent window, the part's rect, its
 * background colour and its mouse-focus flag, and it supplies helpers for palette colours, 3D
 * edges and frames. Any repaint goes through the parent window, which redraws as a whole, so a
 * part draws only when DrawSelf is called with a painter. A part does nothing until SetParent
 * gives it a window.
 */
#include <VornType/s_qtshuttlecontrol.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/shuttlewnd.h>

#include <QPainter>

ONDREL_DEFINE_METATYPE(VornTypes, s_QtShuttleControl, s_Qt)

s_QtShuttleControl::~s_QtShuttleControl() = default;

void s_QtShuttleControl::DrawSelf(QPainter* painter, void*) {
    if (!i_window || !painter) return;
    painter->fillRect(i_rect, i_backgroundColor);
}

void s_QtShuttleControl::StateChanged(int) {}

void s_QtShuttleControl::MouseFocus(bool focus) {
    i_mouseFocus = focus;
}

void s_QtShuttleControl::MouseMove(t_MouseMsg&) {}
void s_QtShuttleControl::MouseButtonDown(t_MouseMsg&) {}
void s_QtShuttleControl::MouseButtonUp(t_MouseMsg&) {}
void s_QtShuttleControl::MouseDblClick(t_MouseMsg&) {}

void s_QtShuttleControl::SetParent(ShuttleWnd* window) {
    i_window = window;
}

void s_QtShuttleControl::SetBackgroundColor(const QColor& color) {
    if (color == i_backgroundColor) return;
    i_backgroundColor = color;
    Update();
}

void s_QtShuttleControl::Update(void*) {
    // Repaints are dropped while the window is being created or destroyed, or while it is hidden.
    if (!i_window || i_window->Creating() || i_window->Destroying() || !i_window->isVisible()) return;
    // The whole window is redrawn through the queue, so bursts of repaints collapse into one.
    i_window->UpdateWindow();
}

QColor s_QtShuttleControl::Role(int role) const {
    // Without a window the result is an invalid QColor.
    return i_window ? i_window->palette().color(QPalette::ColorRole(role)) : QColor();
}

void s_QtShuttleControl::Draw3DRect(QPainter* painter, const QRect& rect, const QColor& light,
                                    const QColor& dark, bool sunken) {
    // A rect with its right edge left of its left edge, or its bottom above its top, draws
    // nothing.
    if (!painter || rect.right() < rect.left() || rect.bottom() < rect.top()) return;
    const QColor& first = sunken ? dark : light;
    const QColor& second = sunken ? light : dark;
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    painter->setPen(first);
    // When sunken, the top and left edges take the dark colour; the first line stops one pixel
    // above the bottom, so the second line owns the bottom-left corner.
    painter->drawPolyline(QPolygon({QPoint(x2, y1), QPoint(x1, y1), QPoint(x1, y2 - 1)}));
    painter->setPen(second);
    painter->drawPolyline(QPolygon({QPoint(x2, y1 + 1), QPoint(x2, y2), QPoint(x1, y2)}));
}

void s_QtShuttleControl::DrawRectFrame(QPainter* painter, const QRect& outer, const QRect& inner,
                                       const QColor& color) {
    if (!painter || outer.isEmpty()) return;
    // An empty inner rect leaves no hole, so the whole outer rect is filled.
    if (inner.isEmpty()) {
        painter->fillRect(outer, color);
        return;
    }
    // Four strips cover the ring without overlapping. The left and right strips run the full outer
    // height, while the top and bottom strips span only the inner rect's width.
    painter->fillRect(QRect(QPoint(outer.left(), outer.top()), QPoint(inner.left() - 1, outer.bottom())),
                      color);
    painter->fillRect(QRect(QPoint(inner.left(), outer.top()), QPoint(inner.right(), inner.top() - 1)),
                      color);
    painter->fillRect(QRect(QPoint(inner.left(), inner.bottom() + 1), QPoint(inner.right(), outer.bottom())),
                      color);
    painter->fillRect(QRect(QPoint(inner.right() + 1, outer.top()), QPoint(outer.right(), outer.bottom())),
                      color);
}
