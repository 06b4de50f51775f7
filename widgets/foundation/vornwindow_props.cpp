// Properties of the window: each setter stores, touches Qt, and reports what changed.
#include <VornType/vornwindow.h>

#include "vornwindow_p.h"
#include <VornType/vorntypes_string.h>
#include <VornType/vornwindow_flags.h>

#include <QApplication>
#include <QVariant>

#include <algorithm>

// Reconverts to the local 8-bit string only when Qt's object name differs from the copy taken last
// time, so a name set through Qt directly is still seen.
const std::string& VornWindow::Name() const {
    const QString current = objectName();
    if (current != i_qtName) {
        i_qtName = current;
        i_name = current.toLocal8Bit().toStdString();
    }
    return i_name;
}

// Only Qt's object name is set; the cached string catches up on the next Name() call.
void VornWindow::SetName(const std::string& name) {
    if (name == Name()) return;
    setObjectName(QString::fromLocal8Bit(name.c_str()));
}

// Stored first; the title-change event that setWindowTitle raises then runs SyncCaptionFromQt,
// which reports the change.
void VornWindow::SetCaption(const std::string& caption) {
    if (caption == i_caption) return;
    i_caption = caption;
    setWindowTitle(StringToQString(caption));
}

void VornWindow::SyncCaptionFromQt() {
    i_caption = QStringToString(windowTitle());
    DoCaptionChanged();
}

// Example: border style 0 on a child gives VWF_NormalBorder rather than VWF_NoBorder; style 3 on a
// top-level window adds VWF_Tool | VWF_NormalBorder; a style outside 0 to 3 adds no border flag.
int VornWindow::CalcWFlags() const {
    int flags = VWF_NoEraseOnRepaintResize | (i_parent ? 0 : VWF_Customize);
    static constexpr int borders[] = {VWF_NoBorder, VWF_NormalBorder, VWF_DialogBorder,
                                      VWF_Tool | VWF_NormalBorder};
    if (i_borderStyle >= 0 && i_borderStyle <= 3)
        flags |= i_borderStyle == 0 && i_parent ? VWF_NormalBorder : borders[i_borderStyle];
    // Bits 0 to 3 of the items select title, system menu, minimize and maximize in that order:
    // items 5 add VWF_Title | VWF_Minimize.
    static constexpr int items[] = {VWF_Title, VWF_SysMenu, VWF_Minimize, VWF_Maximize};
    for (int bit = 0; bit < 4; ++bit)
        if (i_borderItems & (1 << bit)) flags |= items[bit];
    if (i_appWindow || i_modal) flags |= VWF_TopLevel;
    if (i_stayOnTop) flags |= VWF_StaysOnTop;
    if (i_modal) flags |= VWF_Dialog | VWF_Modal;
    return flags;
}

// Rebuilds Qt's window flags from the stored properties through setParent, which takes parent and
// flags together; callers pass the window's own visible flag as `show`.
void VornWindow::ApplyWindowFlags(bool show) {
    // Qt hides the widget while it changes parent or flags; that hide is not the user's.
    ++i_ownReparent;
    const bool tracking = hasMouseTracking();
    setMouseTracking(false);
    const int flags = CalcWFlags();
    setParent(i_parent, VornWindow_QtWindowFlags(flags, i_parent != nullptr));
    setWindowModality(flags & VWF_Modal ? Qt::ApplicationModal : Qt::NonModal);
    QWidget::setGeometry(i_clientRect);
    if (show) QWidget::show();
    setMouseTracking(tracking);
    --i_ownReparent;
}

// A changed value is always stored; during destruction Qt and listeners are left alone unless
// `whileDestroying` is set, as SetAppWindow does.
template <class T> void VornWindow::SetFlagProperty(T& field, T value, int bit, bool whileDestroying) {
    if (value == field) return;
    field = value;
    if (i_destroying && !whileDestroying) return;
    ApplyWindowFlags(i_visible);
    StateChanged(bit);
}

void VornWindow::SetBorderStyle(int style) {
    SetFlagProperty(i_borderStyle, style, VWS_BorderStyle, false);
}

void VornWindow::SetBorderItems(int items) {
    SetFlagProperty(i_borderItems, items, VWS_BorderItems, false);
}

void VornWindow::SetStayOnTop(bool onTop) {
    SetFlagProperty(i_stayOnTop, onTop, VWS_StayOnTop, false);
}

void VornWindow::SetAppWindow(bool app) {
    SetFlagProperty(i_appWindow, app, VWS_AppWindow, true);
}

void VornWindow::SetFrameStyle(int style) {
    i_frameStyle = style;
}

void VornWindow::SetFrameWidth(int width) {
    i_frameWidth = std::max(width, 0);
}

void VornWindow::SetEraseBackground(bool erase) {
    i_eraseBackground = erase;
}

void VornWindow::SetCustomPaint(bool custom) {
    i_customPaint = custom;
}

void VornWindow::SetDropSite(bool dropSite) {
    i_dropSite = dropSite;
    setAcceptDrops(dropSite);
}

void VornWindow::SetCanDrag(bool canDrag) {
    i_canDrag = canDrag;
}

// This window and every ancestor in the window tree must have their own flag set; Qt's visibility
// is not consulted.
bool VornWindow::IsVisible() const {
    for (const VornWindow* w = this; w; w = w->i_parent)
        if (!w->i_visible) return false;
    return true;
}

bool VornWindow::IsEnabled() const {
    for (const VornWindow* w = this; w; w = w->i_parent)
        if (!w->i_enabled) return false;
    return true;
}

// States: 0 normal, 1 minimized, 2 maximized; a child widget is left as it is.
void VornWindow::ApplyShowState() {
    if (!isWindow()) return;
    if (i_windowState == 1)
        showMinimized();
    else if (i_windowState == 2)
        showMaximized();
    else
        showNormal();
}

// Linked at the head of its z list; the own-reparent count keeps Qt's show event from running
// OnShown.
void VornWindow::ShowVisible() {
    MoveSelfToZBufferBegin(false);
    ++i_ownReparent;
    QWidget::show();
    ApplyShowState();
    --i_ownReparent;
}

void VornWindow::HideVisible() {
    RemoveSelfFromZBuffer();
    ++i_ownReparent;
    hide();
    --i_ownReparent;
}

// `was` is read before the flag changes. Example: hiding a non-modal window whose parent is hidden
// leaves IsVisible false before and after, so only VWS_Visible is reported and no child is told.
// While creating or destroying, only the flag is stored.
void VornWindow::SetVisible(bool visible) {
    if (visible == i_visible) return;
    const bool was = IsVisible();
    i_visible = visible;
    if (i_destroying || i_creating) return;
    int bits = VWS_Visible;
    if (visible) {
        ShowVisible();
    } else {
        HideVisible();
        if (i_modal) {
            EndModal();
            bits |= VWS_Modal;
        }
    }
    if (IsVisible() != was) {
        SendActualVisible(false);
        bits |= VWS_ActualVisible;
    }
    StateChanged(bits);
}

void VornWindow::SetEnabled(bool enabled) {
    if (enabled == i_enabled) return;
    const bool was = IsEnabled();
    i_enabled = enabled;
    if (IsEnabled() == was) {
        StateChanged(VWS_Enabled);
        return;
    }
    SendActualEnabled(false);
    StateChanged(VWS_Enabled | VWS_ActualEnabled);
}

// Walks down only through children whose own flag is set, since a child with its flag clear was
// off and stays off; each descendant is reported after its own descendants, and this window last
// when `self` is set.
void VornWindow::SendActual(bool VornWindow::*flag, int bit, bool self) {
    if (i_creating || i_destroying) return;
    // Copied: a listener may change the children while it is told.
    for (VornWindow* child : std::vector<VornWindow*>(i_children.begin(), i_children.end())) {
        if (!(child->*flag)) continue;
        child->SendActual(flag, bit, false);
        child->StateChanged(bit);
    }
    if (self) StateChanged(bit);
}

void VornWindow::SendActualVisible(bool self) {
    SendActual(&VornWindow::i_visible, VWS_ActualVisible, self);
}

void VornWindow::SendActualEnabled(bool self) {
    SendActual(&VornWindow::i_enabled, VWS_ActualEnabled, self);
}

// The top-level window is activated before focus is set; a parent then rechecks where Qt's focus
// is.
void VornWindow::SetFocused(bool focused) {
    if (focused == i_focused) return;
    i_focused = focused;
    if (i_destroying) return;
    if (focused) {
        if (!window()->isActiveWindow()) window()->activateWindow();
        setFocus(Qt::OtherFocusReason);
    } else if (hasFocus()) {
        clearFocus();
    }
    StateChanged(VWS_Focused);
    if (i_parent) i_parent->UpdateChildFocus();
}

void VornWindow::UpdateChildFocus() {
    QWidget* const focus = QApplication::focusWidget();
    const bool childFocus = focus && focus != this && isAncestorOf(focus);
    if (childFocus != i_childFocus && !i_destroying) {
        i_childFocus = childFocus;
        // A window whose descendant gains focus moves above its siblings, with its ancestors.
        if (childFocus) MoveSelfToZBufferBegin(true);
        StateChanged(VWS_ChildFocus);
    }
    // The ancestors learn of every focus change, also when this window's own state stays.
    if (i_parent) i_parent->UpdateChildFocus();
}

// Entering minimized saves the previous state for OnShown to restore: maximized (2) then minimized
// leaves i_savedState at 2.
void VornWindow::SetWindowState(int state) {
    if (state < 0 || state > 2 || state == i_windowState) return;
    if (state == 1) i_savedState = i_windowState;
    // Stored first, so the state change Qt reports back finds nothing new.
    i_windowState = state;
    if (i_visible && !i_destroying) {
        ++i_ownReparent;
        ApplyShowState();
        --i_ownReparent;
    }
    if (!i_destroying) StateChanged(VWS_WindowState);
}

void VornWindow::SyncWindowStateFromQt() {
    const Qt::WindowStates qt = windowState();
    // Minimized wins when Qt reports both minimized and maximized.
    const int state = qt & Qt::WindowMinimized ? 1 : (qt & Qt::WindowMaximized ? 2 : 0);
    if (state == i_windowState || !isWindow()) return;
    if (state == 1) i_savedState = i_windowState;
    i_windowState = state;
    StateChanged(VWS_WindowState);
}

// Setting a result on a modal window hides it, and SetVisible ends the modal run.
void VornWindow::SetModalResult(int result) {
    i_modalResult = result;
    if (i_modal) SetVisible(false);
}

QFont VornWindow::ParentFont() const {
    return i_parent ? i_parent->font() : QApplication::font();
}

void VornWindow::SetFont(const QFont& font) {
    if (font == this->font()) {
        // An unchanged font only refreshes whether it matches the parent's; for a changed one,
        // SyncFontFromQt refreshes the flag.
        i_useParentFont = font == ParentFont();
        return;
    }
    // The parent's font is not set but inherited: Qt then hands every later change of the parent's
    // font down whole, never mixed with attributes of our own. Reported back through the
    // font-change event.
    QWidget::setFont(font == ParentFont() ? QFont() : font);
}

void VornWindow::SyncFontFromQt() {
    const QFont current = font();
    i_useParentFont = current == ParentFont();
    // Children following this font get it again; as it equals their parent font, SetFont either
    // refreshes their flag or makes them inherit.
    for (VornWindow* child : std::vector<VornWindow*>(i_children.begin(), i_children.end()))
        if (child->i_useParentFont) child->SetFont(current);
    if (!i_creating && !i_destroying) DoFontChanged();
}

void VornWindow::SetUseParentFont(bool use) {
    // Passing false changes nothing; only setting another font clears the flag.
    if (!use) return;
    SetFont(ParentFont());
}

void VornWindow::SetColor(const QColor& color) {
    if (color == i_color) return;
    i_color = color;
    // A new background redraws with erasing, a new text colour without; DrawWindow skips a hidden,
    // locked or still-building window.
    DrawWindow(true);
}

void VornWindow::SetTextColor(const QColor& color) {
    if (color == i_textColor) return;
    i_textColor = color;
    DrawWindow(false);
}

void VornWindow::SyncColorFromQt() {
    // Only a background colour set on this widget counts; a theme or parent palette does not.
    if (!palette().isBrushSet(QPalette::Active, QPalette::Window)) return;
    SetColor(palette().color(QPalette::Active, QPalette::Window));
}

// Hidden first so copied properties are not shown half-applied; visibility and focus come last.
// Tag, modal result and paint flags are copied directly, without setter checks or reports.
void VornWindow::Assign(VornWindow* source) {
    if (!source) return;
    SetVisible(false);
    setObjectName(QString::fromLocal8Bit(source->Name().c_str()));
    SetCaption(source->i_caption);
    SetBorderStyle(source->i_borderStyle);
    SetBorderItems(source->i_borderItems);
    SetFrameStyle(source->i_frameStyle);
    SetFrameWidth(source->i_frameWidth);
    SetWindowState(source->i_windowState);
    i_modalResult = source->i_modalResult;
    i_tag = source->i_tag;
    i_eraseBackground = source->i_eraseBackground;
    i_customPaint = source->i_customPaint;
    SetAppWindow(source->i_appWindow);
    SetStayOnTop(source->i_stayOnTop);
    SetEnabled(source->i_enabled);
    if (source->i_useParentFont)
        SetUseParentFont(true);
    else
        SetFont(source->font());
    SetRect(source->Rect());
    SetColor(source->i_color);
    SetTextColor(source->i_textColor);
    SetVisible(source->i_visible);
    SetFocused(source->i_focused);
}
