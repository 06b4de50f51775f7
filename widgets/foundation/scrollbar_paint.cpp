// The scroll bar's picture: track, thumb, page areas, arrow buttons and split boxes.
#include <VornType/scrollbar.h>

#include "buttonface_p.h"
#include <VornType/dropbutton.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_syscolor.h>

#include <QPainter>

namespace {

enum : int { TrackColor = 0, ButtonShadow = 16, ButtonFace = 15, ButtonText = 18, ButtonHighlight = 20 };
enum : int { DisabledArrow = 16, SplitBox = 7 };

void Arrow(QPainter* p, int x, int y, int w, int h, int dir, const QColor& color) {
    p->setPen(color);
    p->setBrush(color);
    DropButton::DrawArrow(p, x, y, w - 8, h - 8, dir);
}

} // namespace

void ScrollBar::DrawButton(QPainter* p, int x, int y, int w, int h, int type, bool down) {
    if (!p) return;
    const QColor arrow = p->pen().color();
    const QColor face = p->brush().color();
    int shift = 0;
    if (down) {
        p->fillRect(x + 1, y + 1, w - 2, h - 2, face);
        VornButton::DrawFrame(p, x, y, w, h, VornTypes_GetSysColor(ButtonShadow));
        shift = 1;
    } else {
        p->fillRect(x + 2, y + 2, w - 4, h - 4, face);
        VornButton::DrawButtonFrame(p, x, y, w, h, false);
    }
    const int dir = type & 15;
    if (dir >= 1 && dir <= 4) {
        if (type & DisabledArrow) {
            // Engraved, and never shifted: a disabled button does not look pressed.
            Arrow(p, x + 5, y + 5, w, h, dir, VornTypes_GetSysColor(ButtonHighlight));
            Arrow(p, x + 4, y + 4, w, h, dir, VornTypes_GetSysColor(ButtonShadow));
        } else {
            Arrow(p, x + 4 + shift, y + 4 + shift, w, h, dir, arrow);
        }
    }
    p->setPen(arrow);
    p->setBrush(face);
}

void ScrollBar::Paint(QPainter* painter) {
    if (CustomPaint() || !painter) {
        VornWindow::Paint(painter);
        return;
    }
    const QColor track = Color().isValid() ? Color() : VornTypes_GetSysColor(TrackColor);
    const QColor arrow = TextColor().isValid() ? TextColor() : VornTypes_GetSysColor(ButtonText);
    const QColor face = i_buttonColor.isValid() ? i_buttonColor : VornTypes_GetSysColor(ButtonFace);
    const bool enabled = IsEnabled();
    t_ScrollMetrics m;
    GetScrollMetrics(m);
    const int S = m.Start, L = m.Length, B = m.Breadth, g = m.ButtonSize;
    const int h = enabled ? m.TumbSize : 0;
    const int t = S + m.TumbStart;
    const int e = S + g;
    QPainter* const p = painter;
    p->save();
    if (h <= 0) {
        p->fillRect(Oriented(e, 0, L - 2 * g, B), track);
    } else {
        p->fillRect(Oriented(t + 2, 2, h - 4, B - 4), face);
        const QRect thumb = Oriented(t, 0, h, B);
        VornButton::DrawButtonFrame(p, thumb.x(), thumb.y(), thumb.width(), thumb.height(), false);
        if (Focused() && h > 8) ButtonFocusRect(p, Oriented(t + 4, 4, h - 8, B - 8));
        p->fillRect(Oriented(e, 0, t - e, B), i_pressedPart == SBP_PageBefore ? QColor(Qt::black) : track);
        p->fillRect(Oriented(t + h, 0, S + L - g - t - h, B),
                    i_pressedPart == SBP_PageAfter ? QColor(Qt::black) : track);
    }
    p->setPen(arrow);
    p->setBrush(face);
    const int d = enabled ? 0 : DisabledArrow;
    const int first = i_horizontal ? 1 : 3;
    const QRect before = Oriented(S, 0, g, B);
    const QRect after = Oriented(S + L - g, 0, g, B);
    DrawButton(p, before.x(), before.y(), before.width(), before.height(), first + d,
               i_pressedPart == SBP_FirstArrow);
    DrawButton(p, after.x(), after.y(), after.width(), after.height(), first + 1 + d,
               i_pressedPart == SBP_SecondArrow);
    if (i_ltSplit) {
        p->fillRect(Oriented(2, 2, 3, B - 4), face);
        const QRect box = Oriented(0, 0, SplitBox, B);
        VornButton::DrawButtonFrame(p, box.x(), box.y(), box.width(), box.height(), false);
    }
    if (i_rbSplit) {
        p->fillRect(Oriented(S + L + 2, 2, 3, B - 4), face);
        const QRect box = Oriented(S + L, 0, SplitBox, B);
        VornButton::DrawButtonFrame(p, box.x(), box.y(), box.width(), box.height(), false);
    }
    p->restore();
    VornWindow::Paint(painter);
}
