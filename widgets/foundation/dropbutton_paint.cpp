// The drop-down button's picture: the hot look with separate main and arrow parts, or one face.
#include <VornType/dropbutton.h>

#include "buttonface_p.h"
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_syscolor.h>

#include <QPainter>

namespace {

enum : int { GreyText = 17, Highlight = 20 };

// Corners of a rectangle given as (x, y, width, height): right = x + width - 1.
QRect Inset(const QRect& r, int left, int top, int right, int bottom) {
    // For example, r = (1, 1, 45, 21) with insets (2, 2, -2, -2) gives the corners (3, 3) and (43,
    // 19).
    return QRect(QPoint(r.left() + left, r.top() + top), QPoint(r.right() + right, r.bottom() + bottom));
}

void ArrowIn(QPainter* p, const QRect& arrow, int shift, int type, const QColor& color) {
    p->setPen(color);
    p->setBrush(color);
    // The glyph area is 3 pixels smaller than the arrow part. A shift of 2 instead of 1 moves the
    // glyph when the part is pressed.
    DropButton::DrawArrow(p, arrow.left() + shift, arrow.top() + shift, arrow.width() - 3, arrow.height() - 3,
                          type);
}

} // namespace

void DropButton::PaintFocus(QPainter* p, const QRect& main) {
    if (!Focused()) return;
    // The focus mark lies 2 pixels inside the main part, never on the arrow part.
    ButtonFocusRect(p, Inset(main, 2, 2, -2, -2));
}

void DropButton::PaintHot(QPainter* p, int w, int h, const QColor& back, const QColor& text,
                          const QPixmap& image) {
    QRect main, arrow;
    GetButtonRects(main, arrow);
    // Strips get two separate frames. Corner and no-arrow aligns get one face, framed at the end.
    const bool split = i_arrowAlign >= 1 && i_arrowAlign <= 4;
    // The main part is drawn sunken only while it is pressed with the mouse still over the button
    // and no menu is running.
    const bool mainSunken = i_mainPressed && MouseIn() && !i_menuRunning;
    const bool arrowSunken = i_arrowPressed || i_menuRunning;
    if (split) {
        p->fillRect(main, back);
        VornButton::Draw3DFrame(p, main.x(), main.y(), main.width(), main.height(), mainSunken);
        p->fillRect(arrow, back);
        VornButton::Draw3DFrame(p, arrow.x(), arrow.y(), arrow.width(), arrow.height(), arrowSunken);
    } else {
        p->fillRect(0, 0, w, h, back);
    }
    // The caption shifts by one pixel while the main part is pressed over the button.
    const int m = i_mainPressed && MouseIn() ? 2 : 1;
    p->setPen(text);
    VornButton::DrawTextWithPixmap(p, Caption(), image, Inset(main, m, m, m - 3, m - 3), i_textAlign,
                                   i_pixmapAlign, false);
    PaintFocus(p, main);
    ArrowIn(p, arrow, i_arrowPressed ? 2 : 1, i_arrowType, text);
    if (split) return;
    // The corner frame is drawn last, over the face, the caption and the glyph.
    if (i_arrowAlign >= 5 && i_arrowAlign <= 8)
        DrawTriangleFrame(p, 0, 0, w, h, i_arrowAlign, mainSunken, arrowSunken);
    else // without an arrow part the whole button is the main part
        VornButton::Draw3DFrame(p, 0, 0, w, h, mainSunken);
}

void DropButton::PaintPlain(QPainter* p, int w, int h, const QColor& back, const QColor& text,
                            const QPixmap& image) {
    QRect main, arrow;
    GetButtonRects(main, arrow);
    const bool enabled = IsEnabled();
    // hot puts a raised or sunken frame around the single face. Without it the face is drawn flat.
    const bool hot = enabled && (i_mainPressed || i_arrowPressed || i_menuRunning || MouseIn());
    const bool sunken = (i_mainPressed && MouseIn()) || i_menuRunning;
    if (hot) {
        p->fillRect(1, 1, w - 2, h - 2, back);
        VornButton::Draw3DFrame(p, 0, 0, w, h, sunken);
    } else {
        p->fillRect(0, 0, w, h, back);
    }
    // s shifts the caption and the glyph by one pixel while the face is sunken.
    const int s = sunken && enabled ? 1 : 0;
    p->setPen(text);
    VornButton::DrawTextWithPixmap(p, Caption(), image, Inset(main, 1 + s, 1 + s, s - 2, s - 2), i_textAlign,
                                   i_pixmapAlign, !enabled);
    if (enabled) PaintFocus(p, main);
    // For aligns 0 and 9 there is no glyph.
    if (!(i_arrowAlign >= 1 && i_arrowAlign <= 8)) return;
    if (enabled) {
        ArrowIn(p, arrow, 1 + s, i_arrowType, text);
        return;
    }
    // Engraved: a light copy one pixel down and right under the grey glyph.
    ArrowIn(p, arrow, 2, i_arrowType, VornTypes_GetSysColor(Highlight));
    ArrowIn(p, arrow, 1, i_arrowType, VornTypes_GetSysColor(GreyText));
}

void DropButton::Paint(QPainter* painter) {
    // Set first so that later setter changes repaint at once through Redraw.
    i_painted = true;
    // With CustomPaint on, or without a painter, the buffered picture is skipped and only the base
    // paint runs.
    if (!CustomPaint() && painter) {
        const bool hot = i_mainPressed || i_arrowPressed || i_menuRunning || MouseIn();
        ButtonPaintBuffered(this, painter, [this, hot](QPainter* p, int w, int h, const t_ButtonFace& face) {
            // The hot look, with separate parts, is used only with Single off, the button enabled
            // and a part pressed, the menu running or the mouse over the button.
            if (!i_single && IsEnabled() && hot)
                PaintHot(p, w, h, face.back, face.text, face.image);
            else
                PaintPlain(p, w, h, face.back, face.text, face.image);
        });
    }
    // Listeners draw on top.
    VornWindow::Paint(painter);
}
