/*
 * Gives panel items their item window and shared behaviour. Subclasses make a RavlinItemWindow
 * with NewItemWindow, attach it with AttachItemWindow and drop it with ReleaseItemWindow. The
 * label shows the item's image when it has a non-empty one, else its text; label, image and
 * rectangle changes re-place the window's children, and CreateDone and the layout attribute resize
 * the item to its optimal size and ask for layout. The value position attributes convert between
 * the item's rectangle and where its value part sits.
 */
#include <Ravlin/xvo_panelitem.h>

#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>
#include <Ravlin/ravlinpanel.h>
#include <Ravlin/xvo_image.h>
#include <VornType/vorntypes_string.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_PanelItem, xvo_Visual)

xvo_PanelItem::xvo_PanelItem() = default;
xvo_PanelItem::~xvo_PanelItem() = default;

VornWindow* xvo_PanelItem::ParentWindow(RavlinObject* owner) {
    VornWindow* window = owner ? owner->Window() : nullptr;
    // Only a RavlinPanel window serves as parent; any other owner gives no parent.
    return dynamic_cast<RavlinPanel*>(window) ? window : nullptr;
}

RavlinItemWindow* xvo_PanelItem::NewItemWindow(RavlinObject* owner, QWidget* value) {
    auto* window = new RavlinItemWindow;
    window->Create(ParentWindow(owner));
    window->SetValue(value);
    return window;
}

void xvo_PanelItem::AttachItemWindow(RavlinItemWindow* window, std::uint32_t xvType, RavlinObject* owner) {
    AttachWidget(window, VornWindow::SMetaType_VornWindow(), xvType);
    // The qualified call runs this class's CreateWidget, not a subclass override, and only after
    // the window is attached.
    xvo_PanelItem::CreateWidget(owner);
}

void xvo_PanelItem::ReleaseItemWindow(const QPointer<RavlinItemWindow>& window) {
    // The base teardown runs while the window is still attached; the window is handed on to be
    // freed only after detaching.
    xvo_PanelItem::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(window);
}

void xvo_PanelItem::NotifyOnce(bool& busy) {
    auto proc = Notify<void (*)(void* item, void* event)>();
    if (!proc)
        return;
    busy = true;
    proc(this, nullptr);
    // busy stays set across the call; it is cleared afterwards only if this item can still be
    // found by handle, since the procedure may end the item.
    if (RavlinObject::FromHandle(this))
        busy = false;
}

RavlinItemWindow* xvo_PanelItem::ItemWindow() const {
    return dynamic_cast<RavlinItemWindow*>(Window());
}

void xvo_PanelItem::CreateDone() {
    xvo_Visual::CreateDone();
    ResizeToOptimal();
    RequestLayout();
}

void xvo_PanelItem::ResizeToOptimal() {
    // Only an item that sizes to its content on some axis is resized.
    if (WidthMode() != 1 && HeightMode() != 1)
        return;
    if (RavlinItemWindow* window = ItemWindow())
        window->PlaceChildren();
    ApplyGeometry();
}

void xvo_PanelItem::ShowLabel() {
    RavlinItemWindow* window = ItemWindow();
    if (!window)
        return;
    auto* image = dynamic_cast<xvo_Image*>(Image());
    // A null or empty image falls back to the text label.
    if (image && image->Image() && !image->Image()->isNull())
        window->Label()->setPixmap(QPixmap::fromImage(*image->Image()));
    else
        window->Label()->setText(StringToQString(Label()));
    window->PlaceChildren();
}

void xvo_PanelItem::Changed(int code) {
    switch (code) {
    case XVC_Label:
    case XVC_Image: ShowLabel(); break;
    case XVC_Rect:
        if (RavlinItemWindow* window = ItemWindow())
            window->PlaceChildren();
        break;
    default: break;
    }
    xvo_Visual::Changed(code);
}

// Where the value part starts inside the item: after the label and its gap, or below them.
QPoint xvo_PanelItem::ValueOffset() const {
    const RavlinItemWindow* window = ItemWindow();
    return window && window->Value() ? window->Value()->pos() : QPoint(0, 0);
}

bool xvo_PanelItem::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_VALUE_X: {
        // The attribute names where the value part goes; the item is placed its offset before it.
        // Example: value x 100 with offset 60 puts the item's left at 40.
        const int x = cursor.NextInt() - ValueOffset().x();
        // Clearing the automatic flag keeps the panel's flow from moving the item off the set
        // position.
        SetGeometryFlags(GeometryFlags() & ~std::uint32_t(XVG_XAuto));
        SetRect(x, GetRect().r_top, GetRect().r_width, GetRect().r_height);
        return true;
    }
    case PANEL_VALUE_Y: {
        const int y = cursor.NextInt() - ValueOffset().y();
        SetGeometryFlags(GeometryFlags() & ~std::uint32_t(XVG_YAuto));
        SetRect(GetRect().r_left, y, GetRect().r_width, GetRect().r_height);
        return true;
    }
    case PANEL_NOTIFY_PROC: i_notify = cursor.NextPointer(); return true;
    case PANEL_ITEM_COLOR: SetForegroundIndex(cursor.NextInt()); return true;
    case PANEL_LAYOUT: {
        // The window's label placement follows the new value, then the item resizes and asks for
        // layout again.
        TwoWords() = cursor.NextInt();
        if (RavlinItemWindow* window = ItemWindow())
            window->SetLabelAbove(LabelAbove());
        ResizeToOptimal();
        RequestLayout();
        return true;
    }
    default: return false;
    }
}

bool xvo_PanelItem::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_NOTIFY_PROC: value = reinterpret_cast<std::intptr_t>(i_notify); return true;
    case PANEL_ITEM_COLOR: value = ForegroundIndex(); return true;
    // Geometry is synced first so the rectangle read is current; the result is the item's edge
    // plus the offset, the inverse of the setter.
    case PANEL_VALUE_X: SyncGeometry(); value = GetRect().r_left + ValueOffset().x(); return true;
    case PANEL_VALUE_Y: SyncGeometry(); value = GetRect().r_top + ValueOffset().y(); return true;
    case PANEL_LAYOUT: value = LabelAbove() ? 1 : 0; return true;
    default: return false;
    }
}
