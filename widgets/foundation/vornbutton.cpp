/*
 * Implements a push button that can also stay down as a check button. Mouse and key handlers set
 * i_clicked (pressed and held) and i_down (latched). Painting reads both to draw a flat or a
 * raised face, then the caption and pixmap. SetDown lets a button latch only when it is enabled, a
 * check button and flat. Latching releases sibling buttons that share a positive group index. The
 * shared helpers in buttonface_p do the measuring, the pixmap lookup and the buffered painting.
 */
#include <VornType/vornbutton.h>

#include "buttonface_p.h"
#include <Ondrel/s_eventlist.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/dropbutton.h>
#include <VornType/vorntypes_syscolor.h>

#include <QPainter>

VORNTYPES_DEFINE_WINDOW_METATYPE(VornButton, VornWindow)

namespace {
enum : int { ToggledFace = 5 };
enum : int { KeySpace = 0x20, KeyReturn = 0x0D };
} // namespace

VornButton::VornButton() = default;

VornButton::~VornButton() = default;

void VornButton::DoCreation(void* data) {
    VornWindow::DoCreation(data);
    i_pixmap = QPixmap();
    i_textAlign = VBA_HCenter | VBA_VCenter;
    i_pixmapAlign = VBA_Left;
    i_groupIndex = 0;
    i_flat = i_checkButton = i_down = i_clicked = false;
    ButtonInitWindow(this);
}

void VornButton::Destroy() {
    DoDestroy();
    VornWindow::Destroy();
}

void VornButton::DoDownChanged() {
    if (Events()) Events()->Activate(this, VBE_DownChanged, nullptr);
}

void VornButton::DoGetOptimalPixmap(t_GetOptimalPixmap& info) {
    if (Events()) Events()->Activate(this, VBE_GetOptimalPixmap, &info);
}

QPixmap* VornButton::GetOptimalPixmap(int w, int h, int& pw, int& ph) {
    // Hands the stored pixmap to the helper along with a callback that fires VBE_GetOptimalPixmap.
    return ButtonAskOptimalPixmap(&i_pixmap, w, h, pw, ph,
                                  [this](t_GetOptimalPixmap& info) { DoGetOptimalPixmap(info); });
}

void VornButton::SetPixmap(const QPixmap& pixmap) {
    i_pixmap = pixmap;
    // The new pixmap causes a repaint only when i_pixmapAlign has a bit in ButtonAlignMask.
    if (i_pixmapAlign & ButtonAlignMask) Redraw();
}

void VornButton::SetTextAlign(int align) {
    if (ButtonChange(i_textAlign, align)) Redraw();
}

void VornButton::SetPixmapAlign(int align) {
    if (ButtonChange(i_pixmapAlign, align)) Redraw();
}

void VornButton::SetFlat(bool flat) {
    if (flat == i_flat) return;
    i_flat = flat;
    // A button that is down but can no longer latch is released; SetDown(false) then repaints.
    // Example: a down check button made non-flat takes the else branch.
    if ((Enabled() && i_checkButton && flat) || !i_down)
        Redraw();
    else
        SetDown(false);
}

void VornButton::SetCheckButton(bool check) {
    if (check == i_checkButton) return;
    i_checkButton = check;
    // Feeding the current state back through SetDown's filter releases a down button once it stops
    // being a check button.
    SetDown(i_down);
}

void VornButton::SetDown(bool down) {
    // Example: SetDown(true) on a non-flat check button leaves it up.
    down = down && Enabled() && i_checkButton && i_flat;
    if (down == i_down) return;
    i_down = down;
    // Siblings are released, and fire their own VBE_DownChanged, before this button announces its
    // change.
    if (down) ClearGroup();
    DoDownChanged();
    Redraw();
}

void VornButton::ClearGroup() {
    VornWindow* const parent = Parent();
    // A group index of 0 or below means the button belongs to no group.
    if (i_groupIndex <= 0 || !parent) return;
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        // Children that are not VornButtons cast to null and are skipped.
        auto* const other = qobject_cast<VornButton*>(parent->Child(i));
        if (other && other != this && other->i_down && other->i_checkButton &&
            other->i_groupIndex == i_groupIndex)
            other->SetDown(false);
    }
}

// The w and h passed in go to ButtonContentSize together with the caption size. The result adds a
// frame of 7 for flat buttons and 11 for raised ones: a content of 40 x 16 on a raised button
// gives 51 x 27.
void VornButton::GetClientByPixmapSize(int& w, int& h) {
    const QSize caption = ButtonCaptionSize(Font(), Caption(), i_textAlign);
    const QSize content = ButtonContentSize(caption, w, h, i_pixmapAlign);
    const int frame = i_flat ? 7 : 11;
    w = content.width() + frame;
    h = content.height() + frame;
}

void VornButton::DoGetOptimalSize(t_GetOptimalSizeMsg& msg) {
    ButtonOptimalSize(this, msg);
    VornWindow::DoGetOptimalSize(msg);
}

void VornButton::DoStateChanged(int bits) {
    // The focus mark belongs to the picture too, so a change of focus repaints as well.
    const bool mouse = (i_flat || i_clicked) && (bits & VWS_MouseIn) && IsEnabled();
    if ((bits & (VWS_ActualEnabled | VWS_Focused)) || mouse) Redraw();
    VornWindow::DoStateChanged(bits);
}

void VornButton::DoCaptionChanged() {
    // Repaints only when i_textAlign has a bit in ButtonAlignMask.
    if (i_textAlign & ButtonAlignMask) Redraw();
    VornWindow::DoCaptionChanged();
}

void VornButton::DoFontChanged() {
    if (i_textAlign & ButtonAlignMask) Redraw();
    VornWindow::DoFontChanged();
}

void VornButton::Assign(VornWindow* source) {
    VornWindow::Assign(source);
    if (auto* const button = qobject_cast<VornButton*>(source)) {
        i_pixmap = button->i_pixmap;
        i_textAlign = button->i_textAlign;
        i_pixmapAlign = button->i_pixmapAlign;
        i_groupIndex = button->i_groupIndex;
        i_flat = button->i_flat;
        i_checkButton = button->i_checkButton;
        // Goes through SetDown so that the latch rules and group release hold for the copy.
        SetDown(button->i_down);
    } else if (auto* const drop = qobject_cast<DropButton*>(source)) {
        i_pixmap = drop->Pixmap();
        i_textAlign = drop->TextAlign();
        i_pixmapAlign = drop->PixmapAlign();
    }
    if (source) Redraw();
}

void VornButton::MouseButtonDown(t_MouseMsg& msg) {
    if (msg.Button == VW_LeftButton && IsEnabled()) {
        // Pressing the left button arms the button and repaints it sunken.
        i_clicked = true;
        Redraw();
    }
    VornWindow::MouseButtonDown(msg);
}

void VornButton::MouseButtonUp(t_MouseMsg& msg) {
    if (i_clicked) {
        i_clicked = false;
        // Releasing outside the button cancels the click and only repaints it raised.
        if (MouseIn())
            MouseClick(msg);
        else
            Redraw();
    }
    VornWindow::MouseButtonUp(msg);
}

void VornButton::MouseClick(t_MouseMsg& msg) {
    if (!IsEnabled()) return;
    // A check button toggles its latch; a plain button only repaints.
    if (i_checkButton)
        SetDown(!i_down);
    else
        Redraw();
    VornWindow::MouseClick(msg);
}

void VornButton::KeyDown(t_KeyMsg& msg) {
    if ((msg.Key == KeySpace || msg.Key == KeyReturn) && IsEnabled()) {
        // Space and Return count as a click, made from the key's modifier state.
        t_MouseMsg click = ButtonKeyClick(*this, msg.State);
        MouseClick(click);
    }
    VornWindow::KeyDown(msg);
}

void VornButton::PaintFlatFace(QPainter* p, int w, int h, QColor back, int& offset) {
    const bool enabled = IsEnabled();
    // Content shifts down and right by one pixel while the button is shown pressed or latched.
    const bool sunken = (enabled && i_clicked && MouseIn()) || i_down;
    offset = sunken ? 1 : 0;
    if (!((i_down || i_clicked || MouseIn()) && enabled)) {
        p->fillRect(0, 0, w, h, back);
        return;
    }
    // A latched button that is not being hovered or pressed gets the toggled system colour.
    if (i_down && !i_clicked && !MouseIn()) back = VornTypes_GetSysColor(ToggledFace);
    p->fillRect(1, 1, w - 2, h - 2, back);
    Draw3DFrame(p, 0, 0, w, h, sunken);
}

void VornButton::PaintFace(QPainter* p, int w, int h, QColor back, int& offset) {
    offset = 0;
    const bool enabled = IsEnabled();
    // Three looks: pressed under the mouse, focused with an extra outer frame, and plain.
    if (enabled && i_clicked && MouseIn()) {
        p->fillRect(1, 1, w - 2, h - 2, back);
        DrawFrame(p, 0, 0, w, h);
        offset = 1;
    } else if (Focused() && enabled) {
        p->fillRect(3, 3, w - 6, h - 6, back);
        DrawFrame(p, 0, 0, w, h);
        DrawButtonFrame(p, 1, 1, w - 2, h - 2, false);
    } else {
        p->fillRect(2, 2, w - 4, h - 4, back);
        DrawButtonFrame(p, 0, 0, w, h, false);
    }
}

void VornButton::PaintContent(QPainter* p, int w, int h, const QColor& back, const QColor& text,
                              const QPixmap& image) {
    const bool enabled = IsEnabled();
    int offset = 0;
    if (i_flat)
        PaintFlatFace(p, w, h, back, offset);
    else
        PaintFace(p, w, h, back, offset);
    p->setPen(text);
    // Inclusive corners: with w = 80 the content spans x 1..77, or 2..78 when pressed.
    const QRect content(QPoint(offset + 1, offset + 1), QPoint(offset + w - 3, offset + h - 3));
    DrawTextWithPixmap(p, Caption(), image, content, i_textAlign, i_pixmapAlign, !enabled);
    if (enabled && Focused()) {
        // The focus rectangle sits 2 pixels inside a flat face and 4 pixels inside a raised one.
        const int inset = i_flat ? 2 : 4;
        ButtonFocusRect(p, QRect(QPoint(inset, inset), QPoint(w - 1 - inset, h - 1 - inset)));
    }
}

void VornButton::Paint(QPainter* painter) {
    // Marked as painted even when CustomPaint skips the built-in drawing.
    i_painted = true;
    if (!CustomPaint() && painter) {
        ButtonPaintBuffered(this, painter, [this](QPainter* p, int w, int h, const t_ButtonFace& face) {
            PaintContent(p, w, h, face.back, face.text, face.image);
        });
    }
    // Listeners draw on top.
    VornWindow::Paint(painter);
}
