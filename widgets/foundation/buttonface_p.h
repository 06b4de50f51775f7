// What both push buttons share: the off-screen buffer they paint into, the measuring of caption and
// image, and the copy of the finished picture onto the window.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <VornType/t_getoptimalpixmap.h>
#include <VornType/vornwindow.h>
#include <VornType/vorntypes_syscolor.h>

#include <string>

class QFont;

/// Any of the six caption-alignment or image-placement bits.
constexpr int ButtonAlignMask = 63;
/// The system colours of a button without colours of its own.
enum : int { SysButtonFace = 15, SysButtonText = 18 };

/// A buffer of at least (w, h) for one paint. The process-wide image serves the outermost paint and
/// only ever grows; a paint that nests while it is taken gets a temporary one. Sizes are rounded up to
/// multiples of 16.
class t_ButtonBuffer {
public:
    t_ButtonBuffer(int w, int h);
    ~t_ButtonBuffer();
    t_ButtonBuffer(const t_ButtonBuffer&) = delete;
    t_ButtonBuffer& operator=(const t_ButtonBuffer&) = delete;

    /// Null when the size asked for was empty.
    QImage* Image() { return i_image; }
    /// Frees the shared image; called by the button unit's last finalisation.
    static void FreeShared();

private:
    QImage* i_image = nullptr; // the shared image (not owned) or a temporary one (owned)
    bool i_shared = false;
};

/// The caption's size with the window font (single line, `&` marks a mnemonic); empty when there is
/// no caption or no caption-alignment bit.
QSize ButtonCaptionSize(const QFont& font, const std::string& caption, int textAlign);
/// The size of caption and image laid out together, before the frame is added. The image counts only
/// when both its sides are non-zero and `pixmapAlign` has one of the six bits.
QSize ButtonContentSize(QSize caption, int pw, int ph, int pixmapAlign);
/// The image to draw: `source` as it is when (pw, ph) is its size (negative sides meaning its own),
/// else a scaled copy; its disabled rendering when not `enabled`; null for a null source or one with
/// an empty side.
QPixmap ButtonPaintPixmap(const QPixmap* source, int pw, int ph, bool enabled);
/// The dotted focus mark on the pixels of `r`, inverting them so that it shows on any face and a
/// second drawing removes it. (XOR with black, the classic description of this mark, changes no pixel.)
void ButtonFocusRect(QPainter* painter, const QRect& r);
/// Copies the first (w, h) pixels of `buffer` onto the painter's device at (0, 0), ignoring the
/// painter's transformation, clipping and the buffer's transparency.
void ButtonCopyBuffer(QPainter* painter, const QImage& buffer, int w, int h);

/// Prepares a freshly created button: system colours, 50 x 25, every pixel painted by the button itself
/// (so no erasing first), and keyboard focus by click or Tab.
void ButtonInitWindow(VornWindow* button);
/// The click that Space or Return stands for: a left click in the middle of the client area.
t_MouseMsg ButtonKeyClick(VornWindow& button, int state);

/// Stores `value` in `field`; true when that changed it (the caller repaints).
template <class T> bool ButtonChange(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

/// The image for a button of (w, h): `own` at its own size unless `ask(record)` (the button's
/// listeners) answers another; pw, ph get the size to draw at (-1 for the image's own side).
template <class Ask> QPixmap* ButtonAskOptimalPixmap(QPixmap* own, int w, int h, int& pw, int& ph, Ask ask) {
    t_GetOptimalPixmap info;
    info.Width = w;
    info.Height = h;
    info.Pixmap = own;
    ask(info);
    pw = info.PixmapWidth;
    ph = info.PixmapHeight;
    return info.Pixmap;
}

/// The optimal client size of a button offered (msg.Width, msg.Height): the size of the image it
/// would show (none when PixmapAlign places none), turned into a client size by GetClientByPixmapSize.
template <class Button> void ButtonOptimalSize(Button* button, t_GetOptimalSizeMsg& msg) {
    int pw = 0, ph = 0;
    if (button->PixmapAlign() & ButtonAlignMask) {
        const QPixmap* const pixmap = button->GetOptimalPixmap(msg.Width, msg.Height, pw, ph);
        if (pixmap && !pixmap->isNull()) {
            if (pw < 0) pw = pixmap->width();
            if (ph < 0) ph = pixmap->height();
        } else {
            pw = ph = 0;
        }
    }
    button->GetClientByPixmapSize(pw, ph);
    msg.OptimalWidth = pw;
    msg.OptimalHeight = ph;
}

/// What a button paints with: its colours (button face and button text where its own are invalid) and
/// its image for the client size.
struct t_ButtonFace {
    QColor back;
    QColor text;
    QPixmap image;
};

/// Paints a button through the shared buffer: `draw(p, w, h, face)` draws the whole client area into
/// the buffer, which is then copied onto `painter`. Nothing is drawn for an empty client area.
template <class Button, class Draw> void ButtonPaintBuffered(Button* button, QPainter* painter, Draw draw) {
    const int w = button->ClientWidth();
    const int h = button->ClientHeight();
    t_ButtonBuffer buffer(w, h);
    if (!buffer.Image()) return;
    t_ButtonFace face;
    face.back = button->Color().isValid() ? button->Color() : VornTypes_GetSysColor(SysButtonFace);
    face.text = button->TextColor().isValid() ? button->TextColor() : VornTypes_GetSysColor(SysButtonText);
    if (button->PixmapAlign() & ButtonAlignMask) {
        int pw = -1, ph = -1;
        const QPixmap* const optimal = button->GetOptimalPixmap(w, h, pw, ph);
        face.image = ButtonPaintPixmap(optimal, pw, ph, button->IsEnabled());
    }
    {
        QPainter p(buffer.Image());
        p.setFont(button->Font());
        draw(&p, w, h, face);
    }
    ButtonCopyBuffer(painter, *buffer.Image(), w, h);
}
