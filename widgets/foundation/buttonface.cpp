/*
 * Shared pieces of button painting. t_ButtonBuffer lends one process-wide RGB32 off-screen image
 * to one holder at a time and gives any other concurrent holder a private image. FreeShared frees
 * the shared image once no holder has it. The free functions measure the caption and content,
 * prepare the pixmap, copy the buffer to the painter, draw the focus rectangle, set up a button
 * window and build a mouse message for a click.
 */
#include "buttonface_p.h"

#include <VornType/sqtypes_dotline.h>
#include <VornType/sqtypes_pixmap.h>
#include <VornType/vorntypes_string.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// inUse is true while a t_ButtonBuffer holds the image, so a second buffer made meanwhile takes
// its own.
struct t_SharedBuffer {
    QImage* image = nullptr; // owned; made at the first paint, freed by the button unit
    bool inUse = false;
};
constinit t_SharedBuffer sharedBuffer;

// Rounds up to a multiple of 16, so nearby sizes share one allocation: 1 and 16 give 16, and 17
// gives 32.
int RoundUp16(int v) {
    return (v + 15) / 16 * 16;
}

} // namespace

t_ButtonBuffer::t_ButtonBuffer(int w, int h) {
    // A zero or negative side makes no image at all.
    if (w <= 0 || h <= 0) return;
    const QSize size(RoundUp16(w), RoundUp16(h));
    if (sharedBuffer.inUse) {
        // This private image belongs to this buffer and is deleted in its destructor.
        i_image = new QImage(size, QImage::Format_RGB32);
        return;
    }
    sharedBuffer.inUse = true;
    i_shared = true;
    if (!sharedBuffer.image) {
        // The shared image may be larger than asked for, so callers copy only the w by h corner
        // (see ButtonCopyBuffer).
        sharedBuffer.image = new QImage(size, QImage::Format_RGB32);
    } else if (sharedBuffer.image->width() < size.width() || sharedBuffer.image->height() < size.height()) {
        // Only grows: buttons of different sizes painted in turn would otherwise reallocate each time.
        *sharedBuffer.image = QImage(sharedBuffer.image->size().expandedTo(size), QImage::Format_RGB32);
    }
    i_image = sharedBuffer.image;
}

t_ButtonBuffer::~t_ButtonBuffer() {
    // A shared buffer only releases the flag and keeps the image for the next paint.
    if (i_shared)
        sharedBuffer.inUse = false;
    else
        delete i_image;
}

void t_ButtonBuffer::FreeShared() {
    // A paint still holding the image would be left with a dangling pointer: keep it until then.
    if (sharedBuffer.inUse) return;
    delete sharedBuffer.image;
    sharedBuffer.image = nullptr;
}

QSize ButtonCaptionSize(const QFont& font, const std::string& caption, int textAlign) {
    // An empty caption, or text alignment with no bit in ButtonAlignMask, takes no room.
    if (caption.empty() || !(textAlign & ButtonAlignMask)) return QSize(0, 0);
    // TextShowMnemonic measures "&" markers as Qt draws them rather than as literal characters.
    return QFontMetrics(font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, StringToQString(caption));
}

QSize ButtonContentSize(QSize caption, int pw, int ph, int pixmapAlign) {
    pw = std::max(pw, 0);
    ph = std::max(ph, 0);
    // Without an image of both sides, the caption is laid out alone.
    if (pw == 0 || ph == 0 || !(pixmapAlign & ButtonAlignMask)) pw = ph = pixmapAlign = 0;
    const int tw = caption.width();
    const int th = caption.height();
    const bool image = pw != 0;
    if (tw == 0 && th == 0) return QSize(pw, ph);
    // Alignments 1 and 4 place the image beside the text with 2 pixels between them. For a 40×14
    // caption and a 16×16 image this gives 58×16; alignments 8 and 32 stack them instead, giving
    // 41×32.
    if (image && (pixmapAlign == 1 || pixmapAlign == 4)) return QSize(tw + pw + 2, std::max(ph, th + 1));
    if (image && (pixmapAlign == 8 || pixmapAlign == 32)) return QSize(std::max(pw, tw + 1), th + ph + 2);
    // Text alone gets one extra pixel each way: 40×14 gives 41×15.
    return QSize(tw + 1, th + 1);
}

QPixmap ButtonPaintPixmap(const QPixmap* source, int pw, int ph, bool enabled) {
    if (!source || source->width() <= 0 || source->height() <= 0) return QPixmap();
    // A negative size keeps the source's own size on that side.
    if (pw < 0) pw = source->width();
    if (ph < 0) ph = source->height();
    QPixmap image = *source;
    if (pw != source->width() || ph != source->height()) SQTypes_ResamplePixmap(image, pw, ph);
    // A disabled button paints a version made by VornTypes_CreateDisablePixmap.
    if (!enabled && !image.isNull()) image = VornTypes_CreateDisablePixmap(image);
    return image;
}

void ButtonCopyBuffer(QPainter* painter, const QImage& buffer, int w, int h) {
    painter->save();
    painter->resetTransform();
    // save and restore keep these changes from leaking to the caller. Source mode replaces the
    // target pixels instead of blending, and only the top-left w by h of the buffer is drawn.
    painter->setClipping(false);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(0, 0, buffer, 0, 0, w, h);
    painter->restore();
}

void ButtonFocusRect(QPainter* painter, const QRect& r) {
    SQTypes_DrawDotRect(painter, r, Qt::white, 2);
}

void ButtonInitWindow(VornWindow* button) {
    button->SetColor(QColor());
    button->SetTextColor(QColor());
    // Keeps the current position and sets the size to 50×25.
    button->SetRect(QRect(button->Rect().topLeft(), QSize(50, 25)));
    // Every pixel comes from the button's own painting.
    button->SetEraseBackground(false);
    button->setFocusPolicy(Qt::StrongFocus);
}

t_MouseMsg ButtonKeyClick(VornWindow& button, int state) {
    t_MouseMsg click;
    // The message is placed at the client centre; a 50×25 client gives (25, 12).
    click.X = button.ClientWidth() / 2;
    click.Y = button.ClientHeight() / 2;
    click.Button = VW_LeftButton;
    click.State = state;
    return click;
}
