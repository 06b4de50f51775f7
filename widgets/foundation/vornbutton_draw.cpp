// The button's drawing primitives, shared with the drop-down button, the scroll bar and the bars.
#include <VornType/vornbutton.h>

#include "buttonface_p.h"
#include <VornType/vorntypes_string.h>
#include <VornType/vorntypes_syscolor.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Indices into the system colour table, read through VornTypes_GetSysColor.
enum : int { WindowFrame = 6, Shadow = 16, GreyText = 17, Highlight = 20, DarkShadow = 21, Light = 22 };

// The caption rectangle is already placed and sized, so the text is drawn on one line from its
// top-left corner, with mnemonic ampersands shown as underlines.
constexpr int textFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;

// Right and bottom lines in `dark`, left and top in `light`.
void Relief(QPainter* p, int x, int y, int w, int h, const QColor& light, const QColor& dark) {
    // The light lines stop one pixel short, so the dark colour owns the top-right and bottom-left
    // corners: for x = 0, w = 4 the dark column is 3 and the light top row runs from 0 to 2.
    if (w <= 0 || h <= 0) return;
    const int r = x + w - 1;
    const int b = y + h - 1;
    p->setPen(dark);
    p->drawLine(r, y, r, b);
    p->drawLine(x, b, r, b);
    p->setPen(light);
    p->drawLine(x, y, r - 1, y);
    p->drawLine(x, y, x, b - 1);
}

// Placements 1 and 4 put the image beside the caption, 8 and 32 above or below it; any other value
// draws no image.
bool Beside(int pa) {
    return pa == 1 || pa == 4;
}

bool Stacked(int pa) {
    return pa == 8 || pa == 32;
}

// The laid-out block of image and caption inside the target rectangle.
struct t_Layout {
    int pw = 0, ph = 0; // image
    int tw = 0, th = 0; // caption
    int cw = 0, ch = 0; // block
    int ta = 0, pa = 0;
    int bx = 0, by = 0; // block position
};

// A disabled caption takes one more pixel each way for its engraved copy. Beside: an image of
// 16x16 and a caption of 40x14 give a block of 57x16, with one pixel between them; stacked adds
// the heights plus one instead.
void Measure(t_Layout& l, QPainter* p, const QString& text, bool disabled) {
    if (!text.isEmpty() && (l.ta & ButtonAlignMask)) {
        const QSize size = QFontMetrics(p->font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic, text);
        l.tw = size.width() + (disabled ? 1 : 0);
        l.th = size.height() + (disabled ? 1 : 0);
    }
    if (Beside(l.pa)) {
        l.cw = l.pw + (l.tw ? l.tw + 1 : 0);
        l.ch = std::max(l.ph, l.th);
    } else if (Stacked(l.pa)) {
        l.cw = std::max(l.pw, l.tw);
        l.ch = l.ph + (l.th ? l.th + 1 : 0);
    } else {
        // An unknown placement drops the image, so the later steps see pa 0.
        l.pw = l.ph = l.pa = 0;
        l.cw = l.tw;
        l.ch = l.th;
    }
}

// Shrinks the block to a rectangle too small for it.
void Fit(t_Layout& l, int rw, int rh) {
    // When the width is short and the image is beside, the image keeps its width and the caption
    // takes what is left, e.g. rw 40 and pw 16 leave tw 24. Otherwise the caption gets the whole
    // width, and a stacked one is centred.
    if (rw < l.cw) {
        if (Beside(l.pa)) {
            l.tw = std::max(rw - l.pw, 0);
        } else {
            l.tw = rw;
            if (Stacked(l.pa)) l.ta = (l.ta & ~(VBA_Left | VBA_Right)) | VBA_HCenter;
        }
        l.cw = rw;
    }
    if (rh < l.ch) {
        if (Stacked(l.pa)) {
            l.th = std::max(rh - l.ph, 0);
        } else {
            l.th = rh;
            if (Beside(l.pa)) l.ta = (l.ta & ~(VBA_Top | VBA_Bottom)) | VBA_VCenter;
        }
        l.ch = rh;
    }
}

void Place(t_Layout& l, const QRect& r) {
    const int rw = r.width();
    const int rh = r.height();
    // Left takes precedence over Right and Top over Bottom; with neither the block is centred,
    // e.g. rw 100 and cw 57 give bx = left + 21.
    l.bx = r.left() + (l.ta & VBA_Left ? 0 : l.ta & VBA_Right ? rw - l.cw : (rw - l.cw) / 2);
    l.by = r.top() + (l.ta & VBA_Top ? 0 : l.ta & VBA_Bottom ? rh - l.ch : (rh - l.ch) / 2);
}

void DrawCaption(QPainter* p, const t_Layout& l, const QString& text, bool disabled) {
    if (l.tw <= 0 || l.th <= 0) return;
    // By default the caption is centred in the block; beside or stacked, it goes one pixel past
    // the image, or to the block's start when the image is on the right or below.
    int ty = l.by + (l.ch - l.th) / 2;
    int tx = l.bx + (l.cw - l.tw) / 2;
    if (l.pa == 1) tx = l.bx + l.pw + 1;
    if (l.pa == 4) tx = l.bx;
    if (l.pa == 8) ty = l.by + l.ph + 1;
    if (l.pa == 32) ty = l.by;
    if (!disabled) {
        p->drawText(QRect(tx, ty, l.tw, l.th), textFlags, text);
        return;
    }
    // Engraved: a light copy one pixel down and right under the grey text.
    const QPen pen = p->pen();
    p->setPen(VornTypes_GetSysColor(Highlight));
    // Both copies are one pixel smaller, taking back the pixel that Measure added for a disabled
    // caption.
    p->drawText(QRect(tx + 1, ty + 1, l.tw - 1, l.th - 1), textFlags, text);
    p->setPen(VornTypes_GetSysColor(GreyText));
    p->drawText(QRect(tx, ty, l.tw - 1, l.th - 1), textFlags, text);
    p->setPen(pen);
}

void DrawImage(QPainter* p, const t_Layout& l, const QPixmap& pixmap, int rw, int rh) {
    if (l.pw <= 0 || l.ph <= 0) return;
    int x = l.bx, sx = 0, sw = l.pw;
    // A rectangle narrower than the image cuts it evenly: pw 32 and rw 20 give sx 6 and draw 20
    // columns from the block's left edge.
    if (rw < l.pw) {
        sx = (l.pw - rw) / 2;
        sw = rw;
    } else if (l.pa == 4) {
        x += l.cw - l.pw;
    } else if (Stacked(l.pa)) {
        x += (l.cw - l.pw) / 2;
    }
    int y = l.by, sy = 0, sh = l.ph;
    if (rh < l.ph) {
        sy = (l.ph - rh) / 2;
        sh = rh;
    } else if (Beside(l.pa)) {
        y += (l.ch - l.ph) / 2;
    } else if (l.pa == 32) {
        y += l.ch - l.ph;
    }
    p->drawPixmap(x, y, pixmap, sx, sy, sw, sh);
}

} // namespace

void VornButton::DrawFrame(QPainter* p, int x, int y, int w, int h) {
    DrawFrame(p, x, y, w, h, VornTypes_GetSysColor(WindowFrame));
}

void VornButton::DrawFrame(QPainter* p, int x, int y, int w, int h, const QColor& color) {
    if (!p || w <= 0 || h <= 0) return;
    const QPen pen = p->pen();
    if (color.isValid()) p->setPen(color);
    const QColor c = p->pen().color();
    Relief(p, x, y, w, h, c, c);
    p->setPen(pen);
}

void VornButton::Draw3DFrame(QPainter* p, int x, int y, int w, int h, bool sunken) {
    if (!p) return;
    const QColor light = VornTypes_GetSysColor(Highlight);
    const QColor dark = VornTypes_GetSysColor(Shadow);
    const QPen pen = p->pen();
    Relief(p, x, y, w, h, sunken ? dark : light, sunken ? light : dark);
    p->setPen(pen);
}

void VornButton::DrawButtonFrame(QPainter* p, int x, int y, int w, int h, bool sunken) {
    if (!p) return;
    const QPen pen = p->pen();
    // The outer ring uses the stronger colours and the inner ring sits one pixel inside it; Relief
    // skips the inner ring once w or h is 2 or less.
    if (sunken) {
        Relief(p, x, y, w, h, VornTypes_GetSysColor(Shadow), VornTypes_GetSysColor(Highlight));
        Relief(p, x + 1, y + 1, w - 2, h - 2, VornTypes_GetSysColor(DarkShadow),
               VornTypes_GetSysColor(Light));
    } else {
        Relief(p, x, y, w, h, VornTypes_GetSysColor(Light), VornTypes_GetSysColor(DarkShadow));
        Relief(p, x + 1, y + 1, w - 2, h - 2, VornTypes_GetSysColor(Highlight),
               VornTypes_GetSysColor(Shadow));
    }
    p->setPen(pen);
}

void VornButton::DrawTextWithPixmap(QPainter* p, const std::string& text, const QPixmap& pixmap,
                                    const QRect& r, int textAlign, int pixmapAlign, bool disabled) {
    if (!p) return;
    t_Layout l;
    l.ta = textAlign;
    // A zero-width image counts as no image, whatever the placement.
    l.pa = pixmap.width() > 0 ? pixmapAlign : 0;
    if (l.pa) {
        l.pw = pixmap.width();
        l.ph = pixmap.height();
    }
    const QString caption = StringToQString(text);
    Measure(l, p, caption, disabled);
    // With neither a caption nor an image there is nothing to lay out.
    if (l.cw <= 0 || l.ch <= 0) return;
    const int rw = r.width();
    const int rh = r.height();
    Fit(l, rw, rh);
    Place(l, r);
    DrawCaption(p, l, caption, disabled);
    DrawImage(p, l, pixmap, rw, rh);
}
