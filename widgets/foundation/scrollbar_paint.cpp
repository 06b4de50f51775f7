// The scroll bar's picture: track, thumb, page areas, arrow buttons and split boxes.
#include <VornType/scrollbar.h>

#include "buttonface_p.h"
#include <VornType/dropbutton.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_syscolor.h>

#include <QPainter>

namespace {

// Indexes passed to VornTypes_GetSysColor.
enum : int { TrackColor = 0, ButtonShadow = 16, ButtonFace = 15, ButtonText = 18, ButtonHighlight = 20 };
// DisabledArrow is a flag bit above the four direction bits of a button type; SplitBox is the
// length of a split box along the bar, in pixels.
enum : int { DisabledArrow = 16, SplitBox = 7 };

// Sets both pen and brush to the arrow colour and makes the arrow area 8 pixels smaller than the
// button each way; the callers offset it by 4 so that the margin is even.
void Arrow(QPainter* p, int x, int y, int w, int h, int dir, const QColor& color) {
    p->setPen(color);
    p->setBrush(color);
    DropButton::DrawArrow(p, x, y, w - 8, h - 8, dir);
}

} // namespace

// The arrow colour comes from the pen and the face colour from the brush, which the caller sets
// first; Arrow changes both, so they are put back at the end. A pressed button gets a flat
// one-pixel frame, a face one pixel in and an arrow shifted one pixel down-right, while a raised
// one keeps its face two pixels in. Bits 0 to 3 of type pick the direction, and only 1 to 4 draw
// an arrow.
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

void ScrollBar::PaintTrack(QPainter* p, const t_ScrollMetrics& m, const QColor& track, const QColor& face) {
    const int S = m.Start, L = m.Length, B = m.Breadth, g = m.ButtonSize;
    // A disabled bar shows no thumb.
    const int h = IsEnabled() ? m.TumbSize : 0;
    const int t = S + m.TumbStart;
    const int e = S + g;
    // With no thumb, either because the bar is disabled or because the size is 0, all the space
    // between the buttons is track.
    if (h <= 0) {
        p->fillRect(Oriented(e, 0, L - 2 * g, B), track);
        return;
    }
    p->fillRect(Oriented(t + 2, 2, h - 4, B - 4), face);
    PaintRaised(p, Oriented(t, 0, h, B));
    // The focus rectangle is inset 4 on each side, so only a thumb longer than 8 pixels leaves it
    // a positive length.
    if (Focused() && h > 8) ButtonFocusRect(p, Oriented(t + 4, 4, h - 8, B - 8));
    const QColor black(Qt::black);
    // The page area under the pressed mouse is drawn black.
    p->fillRect(Oriented(e, 0, t - e, B), i_pressedPart == SBP_PageBefore ? black : track);
    p->fillRect(Oriented(t + h, 0, S + L - g - t - h, B), i_pressedPart == SBP_PageAfter ? black : track);
}

// Horizontal bars use directions 1 and 2 and vertical ones 3 and 4. Adding DisabledArrow leaves
// the low four bits alone, so DrawButton still finds the direction.
void ScrollBar::PaintArrows(QPainter* p, const t_ScrollMetrics& m, const QColor& arrow, const QColor& face) {
    p->setPen(arrow);
    p->setBrush(face);
    const int d = IsEnabled() ? 0 : DisabledArrow;
    const int first = i_horizontal ? 1 : 3;
    const QRect before = Oriented(m.Start, 0, m.ButtonSize, m.Breadth);
    const QRect after = Oriented(m.Start + m.Length - m.ButtonSize, 0, m.ButtonSize, m.Breadth);
    DrawButton(p, before.x(), before.y(), before.width(), before.height(), first + d,
               i_pressedPart == SBP_FirstArrow);
    DrawButton(p, after.x(), after.y(), after.width(), after.height(), first + 1 + d,
               i_pressedPart == SBP_SecondArrow);
}

// Each split box is a raised block SplitBox pixels long with a 3-pixel face strip inset 2. One
// sits at position 0 and one just past the track's end, at Start + Length.
void ScrollBar::PaintSplitBoxes(QPainter* p, const t_ScrollMetrics& m, const QColor& face) {
    const int B = m.Breadth;
    if (i_ltSplit) {
        p->fillRect(Oriented(2, 2, 3, B - 4), face);
        PaintRaised(p, Oriented(0, 0, SplitBox, B));
    }
    if (i_rbSplit) {
        const int at = m.Start + m.Length;
        p->fillRect(Oriented(at + 2, 2, 3, B - 4), face);
        PaintRaised(p, Oriented(at, 0, SplitBox, B));
    }
}

void ScrollBar::PaintRaised(QPainter* p, const QRect& r) {
    VornButton::DrawButtonFrame(p, r.x(), r.y(), r.width(), r.height(), false);
}

// Unset colours fall back to system colours. save and restore keep the pen and brush changes of
// the parts from reaching the caller. The base class paints after the bar, and does so even when
// CustomPaint is set or the painter is null.
void ScrollBar::Paint(QPainter* painter) {
    if (!CustomPaint() && painter) {
        const QColor track = Color().isValid() ? Color() : VornTypes_GetSysColor(TrackColor);
        const QColor arrow = TextColor().isValid() ? TextColor() : VornTypes_GetSysColor(ButtonText);
        const QColor face = i_buttonColor.isValid() ? i_buttonColor : VornTypes_GetSysColor(ButtonFace);
        t_ScrollMetrics m;
        GetScrollMetrics(m);
        painter->save();
        PaintTrack(painter, m, track, face);
        PaintArrows(painter, m, arrow, face);
        PaintSplitBoxes(painter, m, face);
        painter->restore();
    }
    // Listeners draw on top.
    VornWindow::Paint(painter);
}
