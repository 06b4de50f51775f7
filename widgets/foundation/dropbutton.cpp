/*
 * Holds the drop-down button's state, its mouse and keyboard handling, and where its menu opens.
 * DoCreation sets the defaults, and each setter stores a value and repaints through Redraw only
 * when the value changed. Mouse and key input use TestPoint to decide whether to press the main or
 * arrow part or to run the menu through StartDropDown. StartDropDown fires DBE_StartMenuExec
 * before it fetches the menu, places the menu with MenuPosition, runs it and then fires
 * DBE_EndMenuExec. Listeners may free the button while the menu runs, so every caller checks a
 * QPointer afterwards before touching members.
 */
#include <VornType/dropbutton.h>

#include "buttonface_p.h"
#include <Ondrel/s_eventlist.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/vornbutton.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>

VORNTYPES_DEFINE_WINDOW_METATYPE(DropButton, VornWindow)

namespace {

// Key codes that KeyDown compares with msg.Key.
enum : int { KeySpace = 0x20, KeyReturn = 0x0D, KeyArrowDown = 0x28, KeyF4 = 0x73 };

// The button and the menu on the screen, and which sides of the button have room for the menu.
struct t_MenuPlace {
    // gx, gy are the button's top-left corner on the screen; bw, bh are its size; mw, mh are the
    // menu's size.
    int gx, gy, bw, bh, mw, mh;
    // MenuPosition sets each flag to true when the whole menu fits on that side of the button,
    // inside the desktop.
    bool left, right, above, below;
};

// Beside the button on the side asked for (right first), else below or above it.
QPoint Beside(const t_MenuPlace& m, bool wantLeft, bool wantRight) {
    if (wantRight && m.right) return {m.gx + m.bw, m.gy};
    // Left is used when it was asked for, or when right was asked for but has no room.
    if (m.left && (wantRight || wantLeft)) return {m.gx - m.mw, m.gy};
    // This line is reached only when left was asked for but has no room, so the menu moves to the
    // right side.
    if (wantLeft && m.right) return {m.gx + m.bw, m.gy};
    if (m.below) return {m.gx, m.gy + m.bh};
    if (m.above) return {m.gx, m.gy - m.mh};
    // When no side fits, the button's own corner is returned, and the clamp in MenuPosition pulls
    // the menu onto the desktop.
    return {m.gx, m.gy};
}

// Below or above as asked (below first), else beside the button.
QPoint AboveOrBelow(const t_MenuPlace& m, bool wantAbove, bool wantBelow) {
    if (wantBelow && m.below) return {m.gx, m.gy + m.bh};
    // Above is used when it was asked for, or when below was asked for but has no room.
    if (m.above && (wantBelow || wantAbove)) return {m.gx, m.gy - m.mh};
    if (wantAbove && m.below) return {m.gx, m.gy + m.bh};
    if (m.right) return {m.gx + m.bw, m.gy};
    if (m.left) return {m.gx - m.mw, m.gy};
    // When no side fits, the button's corner is returned and MenuPosition clamps it.
    return {m.gx, m.gy};
}

} // namespace

DropButton::DropButton() = default;

DropButton::~DropButton() = default;

// Runs the base creation first, then resets every field to its default. With these defaults the
// arrow part is a right strip whose glyph points down.
void DropButton::DoCreation(void* data) {
    VornWindow::DoCreation(data);
    i_pixmap = QPixmap();
    i_textAlign = VBA_HCenter | VBA_VCenter;
    i_pixmapAlign = VBA_Left;
    i_arrowAlign = 2;
    i_arrowType = 4;
    i_single = i_mainPressed = i_arrowPressed = i_menuRunning = false;
    i_dropMenu = nullptr;
    // With this default the menu opens below the button.
    i_dropDirect = VBA_Bottom;
    ButtonInitWindow(this);
}

void DropButton::Destroy() {
    DoDestroy();
    VornWindow::Destroy();
}

void DropButton::DoStartMenuExec() {
    if (Events()) Events()->Activate(this, DBE_StartMenuExec, nullptr);
}

void DropButton::DoEndMenuExec(int result) {
    // The result travels as the event's pointer parameter, packed through intptr_t, so a listener
    // must cast it back to an integer.
    if (Events()) Events()->Activate(this, DBE_EndMenuExec, reinterpret_cast<void*>(std::intptr_t(result)));
}

void DropButton::DoGetOptimalPixmap(t_GetOptimalPixmap& info) {
    if (Events()) Events()->Activate(this, DBE_GetOptimalPixmap, &info);
}

// The record starts with (w, h) and the button's own image. Listeners may swap in another image or
// draw size, and pw, ph receive the size to draw at.
QPixmap* DropButton::GetOptimalPixmap(int w, int h, int& pw, int& ph) {
    return ButtonAskOptimalPixmap(&i_pixmap, w, h, pw, ph,
                                  [this](t_GetOptimalPixmap& info) { DoGetOptimalPixmap(info); });
}

// Does not compare with the old image; it repaints only when PixmapAlign places an image.
void DropButton::SetPixmap(const QPixmap& pixmap) {
    i_pixmap = pixmap;
    if (i_pixmapAlign & ButtonAlignMask) Redraw();
}

void DropButton::SetTextAlign(int align) {
    if (ButtonChange(i_textAlign, align)) Redraw();
}

void DropButton::SetPixmapAlign(int align) {
    if (ButtonChange(i_pixmapAlign, align)) Redraw();
}

void DropButton::SetArrowAlign(int align) {
    if (ButtonChange(i_arrowAlign, align)) Redraw();
}

void DropButton::SetArrowType(int type) {
    if (ButtonChange(i_arrowType, type)) Redraw();
}

void DropButton::SetSingle(bool single) {
    if (ButtonChange(i_single, single)) Redraw();
}

SQ_PopupMenu* DropButton::DropMenu() const {
    // The QPointer gives null once the menu has been deleted.
    return i_dropMenu.data();
}

void DropButton::SetDropMenu(SQ_PopupMenu* menu) {
    i_dropMenu = menu;
}

// Takes the image size in (w, h) and returns the client size. For example, content of 40 x 16 with
// a right strip and Single off gives an arrow metric of 5 (16 is the third table size). That makes
// e = 5 + 2 + 3 = 10, so the result is 57 x 23.
void DropButton::GetClientByPixmapSize(int& w, int& h) {
    const QSize caption = ButtonCaptionSize(Font(), Caption(), i_textAlign);
    const QSize content = ButtonContentSize(caption, w, h, i_pixmapAlign);
    // 7 pixels for the frame and margins around caption and image.
    w = content.width() + 7;
    h = content.height() + 7;
    // e is the arrow part's extent: the glyph metric plus a 3-pixel margin, plus a 2-pixel gap
    // when there are two parts.
    const int e =
        GetArrowMetric(content.width(), content.height(), i_arrowAlign, false) + (i_single ? 0 : 2) + 3;
    if (i_arrowAlign == 1 || i_arrowAlign == 2) {
        w += e;
    } else if (i_arrowAlign == 3 || i_arrowAlign == 4) {
        h += e;
    } else if (i_arrowAlign >= 5 && i_arrowAlign <= 8) {
        w += e / 2;
        h += e / 2;
    }
}

void DropButton::DoGetOptimalSize(t_GetOptimalSizeMsg& msg) {
    ButtonOptimalSize(this, msg);
    VornWindow::DoGetOptimalSize(msg);
}

void DropButton::DoStateChanged(int bits) {
    // Hovering changes nothing on a disabled button, because both paint paths draw the plain face
    // when it is disabled.
    if ((bits & (VWS_ActualEnabled | VWS_Focused)) || ((bits & VWS_MouseIn) && IsEnabled())) Redraw();
    VornWindow::DoStateChanged(bits);
}

void DropButton::DoCaptionChanged() {
    // The caption is drawn only when its alignment has a bit set.
    if (i_textAlign & ButtonAlignMask) Redraw();
    VornWindow::DoCaptionChanged();
}

void DropButton::DoFontChanged() {
    if (i_textAlign & ButtonAlignMask) Redraw();
    VornWindow::DoFontChanged();
}

// From another DropButton every setting is copied, including the menu. From a VornButton only the
// image and the two alignments are copied. Pressed and running state is never copied.
void DropButton::Assign(VornWindow* source) {
    VornWindow::Assign(source);
    if (auto* const drop = qobject_cast<DropButton*>(source)) {
        i_pixmap = drop->i_pixmap;
        i_textAlign = drop->i_textAlign;
        i_pixmapAlign = drop->i_pixmapAlign;
        i_arrowAlign = drop->i_arrowAlign;
        i_arrowType = drop->i_arrowType;
        i_single = drop->i_single;
        i_dropMenu = drop->i_dropMenu;
        i_dropDirect = drop->i_dropDirect;
    } else if (auto* const button = qobject_cast<VornButton*>(source)) {
        i_pixmap = button->Pixmap();
        i_textAlign = button->TextAlign();
        i_pixmapAlign = button->PixmapAlign();
    }
    // Repaints whenever a source is given, even one that matches neither type.
    if (source) Redraw();
}

void DropButton::MouseButtonDown(t_MouseMsg& msg) {
    if (msg.Button == VW_LeftButton && IsEnabled()) {
        const int part = TestPoint(msg.X, msg.Y);
        // A press marks the hit part, without opening the menu, when the menu is already running
        // or when Single is off and the main part was hit. Otherwise, meaning the arrow part or
        // any part in Single mode, the menu opens on the press itself.
        if (part != 0 && (i_menuRunning || (!i_single && part == 1))) {
            (part == 1 ? i_mainPressed : i_arrowPressed) = true;
            Redraw();
        } else if (part != 0) {
            // A listener may free the button while its menu runs.
            const QPointer<DropButton> self(this);
            StartDropDown();
            // When the button is gone, the base handler is skipped.
            if (!self || Destroying()) return;
        }
    }
    VornWindow::MouseButtonDown(msg);
}

void DropButton::MouseButtonUp(t_MouseMsg& msg) {
    if (i_mainPressed || i_arrowPressed) {
        // Both flags are cleared before MouseClick runs. A click counts only for the main part,
        // released over the button, with Single off.
        const bool main = i_mainPressed;
        i_mainPressed = i_arrowPressed = false;
        if (main && MouseIn() && !i_single) MouseClick(msg);
        Redraw();
    }
    VornWindow::MouseButtonUp(msg);
}

void DropButton::MouseClick(t_MouseMsg& msg) {
    VornWindow::MouseClick(msg);
}

void DropButton::KeyDown(t_KeyMsg& msg) {
    const bool open = msg.Key == KeyF4 || (msg.Key == KeyArrowDown && (msg.State & VW_Alt));
    const bool press = msg.Key == KeySpace || msg.Key == KeyReturn;
    // Space and Return open the menu only in Single mode.
    if (IsEnabled() && (open || (press && i_single))) {
        const QPointer<DropButton> self(this);
        StartDropDown();
        if (!self || Destroying()) return;
    } else if (IsEnabled() && press) {
        // Otherwise Space or Return goes straight to MouseClick as a left click in the middle,
        // without changing any pressed state.
        t_MouseMsg click = ButtonKeyClick(*this, msg.State);
        MouseClick(click);
    }
    VornWindow::KeyDown(msg);
}

QPoint DropButton::MenuPosition(QSize menu) {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QScreen* const screen = QGuiApplication::primaryScreen();
    // The desktop is the primary screen's size from (0, 0). Without a screen, a 65536 limit lets
    // every side fit.
    const int dw = screen ? screen->geometry().width() : 65536;
    const int dh = screen ? screen->geometry().height() : 65536;
    t_MenuPlace m{origin.x(),    origin.y(), Rect().width(), Rect().height(), menu.width(),
                  menu.height(), false,      false,          false,           false};
    // For example, a button at x = 30 with a menu 100 wide leaves left false. The menu also must
    // not be taller than the desktop.
    m.left = m.gx >= m.mw && dh >= m.mh;
    m.right = dw - m.bw - m.gx >= m.mw && dh >= m.mh;
    m.above = dw >= m.mw && m.gy >= m.mh;
    m.below = dw >= m.mw && dh - m.gy - m.bh >= m.mh;
    // If the value has a left or right bit, those bits decide, and the top and bottom bits are
    // ignored.
    const int d = i_dropDirect;
    QPoint at(m.gx, m.gy);
    if (d & (VBA_Left | VBA_Right))
        at = Beside(m, d & VBA_Left, d & VBA_Right);
    else if (d & (VBA_Top | VBA_Bottom))
        at = AboveOrBelow(m, d & VBA_Top, d & VBA_Bottom);
    // Kept on the desktop, its top-left corner first.
    return {std::max(std::min(at.x(), dw - m.mw), 0), std::max(std::min(at.y(), dh - m.mh), 0)};
}

int DropButton::StartDropDown() {
    // Refuses to start a second menu while one is running.
    if (i_menuRunning) return -1;
    DoStartMenuExec();
    SQ_PopupMenu* const menu = i_dropMenu.data();
    // Checked after the event, because a listener may have set the menu, hidden or disabled the
    // button, or started destroying it.
    if (!menu || !IsVisible() || !IsEnabled() || Destroying()) return -1;
    // Set before positioning and repainting so that the arrow part is drawn sunken while the menu
    // is open.
    i_menuRunning = true;
    // A menu that has never been shown has no size of its own yet; it opens at its size hint.
    const QPoint at = MenuPosition(menu->isVisible() ? menu->size() : menu->sizeHint());
    Redraw();
    const QPointer<DropButton> self(this);
    // exec blocks in its own event loop until the menu closes, and events delivered during that
    // loop may destroy the button.
    const int result = menu->exec(at);
    // When the button is gone, it returns without touching members and without firing
    // DBE_EndMenuExec.
    if (!self || Destroying()) return result;
    // Cleared before DoEndMenuExec so that listeners already see the menu as closed.
    i_menuRunning = false;
    Redraw();
    DoEndMenuExec(result);
    return result;
}
