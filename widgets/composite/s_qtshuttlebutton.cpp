/*
 * A button on a shuttle window's title. Setters clamp and store a value. A change that only alters
 * the button's look repaints it through UpdateSelf, while a change of position, size or visibility
 * asks the window to lay out the title again. Pressing the left button marks the button down.
 * Releasing it while the button is still visible and enabled clears that mark, repaints and runs
 * DoMouseClick, which posts a close message or hides the window, depending on the type. The pixmap
 * lives on the heap and is owned by the button.
 */
#include <VornType/s_qtshuttlebutton.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/s_winmessage.h>
#include <VornType/shuttlewnd.h>
#include <VornType/sqtypes_pixmap.h>

#include <QPainter>

#include <algorithm>

ONDREL_DEFINE_METATYPE(VornTypes, s_QtShuttleButton, s_QtShuttleControl)

s_QtShuttleButton::~s_QtShuttleButton() {
    delete i_pixmap;
}

void s_QtShuttleButton::Destroy() {
    // Nulling the pointer keeps the destructor's later delete from freeing the pixmap a second
    // time.
    delete i_pixmap;
    i_pixmap = nullptr;
    s_QtShuttleControl::Destroy();
}

void s_QtShuttleButton::UpdateSelf() {
    if (i_visible) Update();
}

void s_QtShuttleButton::UpdateTitle() {
    // The title's layout of all buttons depends on this one's size and place.
    if (Window()) Window()->UpdateWindow();
}

void s_QtShuttleButton::SetType(int type) {
    type = std::max(type, 0);
    if (type == i_type) return;
    i_type = type;
    UpdateSelf();
}

void s_QtShuttleButton::SetPosition(int position) {
    if (position == i_position) return;
    i_position = position;
    if (i_visible) UpdateTitle();
}

void s_QtShuttleButton::SetWidth(int width) {
    width = std::max(width, 0);
    if (width == i_width) return;
    i_width = width;
    if (i_visible) UpdateTitle();
}

void s_QtShuttleButton::SetHeight(int height) {
    height = std::max(height, 0);
    if (height == i_height) return;
    i_height = height;
    if (i_visible) UpdateTitle();
}

// There is no equality check here, so every call triggers a title layout, even when the value is
// unchanged.
void s_QtShuttleButton::SetVisible(bool visible) {
    i_visible = visible;
    UpdateTitle();
}

void s_QtShuttleButton::SetEnabled(bool enabled) {
    if (enabled == i_enabled) return;
    i_enabled = enabled;
    UpdateSelf();
}

QPixmap s_QtShuttleButton::Pixmap() const {
    return i_pixmap ? *i_pixmap : QPixmap();
}

void s_QtShuttleButton::SetPixmap(const QPixmap& pixmap) {
    delete i_pixmap;
    // A null pixmap stores nothing, so Pixmap then returns a fresh null one.
    i_pixmap = pixmap.isNull() ? nullptr : new QPixmap(pixmap);
    UpdateSelf();
}

void s_QtShuttleButton::DrawSelf(QPainter* painter, void*) {
    if (!i_visible || !Window() || !painter) return;
    QRect r = Rect();
    // The raised or sunken frame is drawn only while the button is enabled and is pressed or under
    // the mouse; the inset keeps the pixmap off the frame.
    if (i_enabled && (i_down || MFocus())) {
        Draw3DRect(painter, r, Role(QPalette::Light), Role(QPalette::Shadow), i_down);
        r.adjust(1, 1, -1, -1);
    }
    if (!i_pixmap) return;
    // The disabled look is built again on each draw instead of being kept.
    SQTypes_DrawCenterPixmap(painter, r, i_enabled ? *i_pixmap : VornTypes_CreateDisablePixmap(*i_pixmap));
}

void s_QtShuttleButton::MouseFocus(bool focus) {
    s_QtShuttleControl::MouseFocus(focus);
    UpdateSelf();
}

void s_QtShuttleButton::MouseMove(t_MouseMsg&) {
    UpdateSelf();
}

void s_QtShuttleButton::MouseButtonDown(t_MouseMsg& msg) {
    if (msg.Button != VW_LeftButton || !i_visible || !i_enabled) return;
    i_down = true;
    UpdateSelf();
}

void s_QtShuttleButton::MouseButtonUp(t_MouseMsg& msg) {
    // The down flag is cleared before the checks, so releasing a different button, or releasing
    // after the button was hidden or disabled, ends the press without a click.
    if (!i_down) return;
    i_down = false;
    if (msg.Button != VW_LeftButton || !i_visible || !i_enabled) return;
    UpdateSelf();
    DoMouseClick();
}

void s_QtShuttleButton::DoMouseClick() {
    ShuttleWnd* const w = Window();
    if (!w) return;
    if (i_type == SBT_Close)
        s_WinMessage::Post(w, WM_CLOSE, 0, 0);
    else if (i_type == SBT_Hide)
        w->SetVisible(false);
}
