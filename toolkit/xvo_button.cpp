/*
 * A panel button whose widget is a VornButton without a menu and a DropButton with one. SetMenu
 * swaps the menu reference and calls MatchWidgetToMenu, which builds the other widget class,
 * copies the old widget into it and frees the old one from the event loop. When the drop button
 * opens its menu, WindowMessage calls MenuStarts, which prepares the popup and records the
 * triggered action; MenuEnded then passes that action to the menu's Finish. Plain clicks go to the
 * notify procedure.
 */
#include <Ravlin/xvo_button.h>

#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xvo_image.h>
#include <Ravlin/xvo_menu.h>
#include <VornType/dropbutton.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/vornbutton.h>

#include <QAction>
#include <QImage>
#include <QPixmap>

#include <utility>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Button, xvo_PanelItem)

xvo_Button::xvo_Button() = default;
xvo_Button::~xvo_Button() = default;

void xvo_Button::CreateWidget(RavlinObject* owner) {
    // The widget always starts as a VornButton of 21 by 21; a menu set later swaps it for a
    // DropButton.
    auto* button = static_cast<VornButton*>(VornButton::SMetaType_VornButton()->New(ParentWindow(owner)));
    i_button = button;
    button->SetSize(21, 21);
    AttachWidget(button, button->SMetaType(), PANEL_BUTTON);
    xvo_PanelItem::CreateWidget(owner);
}

void xvo_Button::DestroyWidget() {
    QObject::disconnect(i_choosing);
    // i_menu is cleared before ReleaseReference runs, so a callback from the release finds this
    // button already without a menu.
    if (xvo_Menu* menu = std::exchange(i_menu, nullptr))
        menu->ReleaseReference(this);
    if (auto* drop = qobject_cast<DropButton*>(i_button.data()))
        drop->SetDropMenu(nullptr);
    xvo_PanelItem::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_button);
}

void xvo_Button::ShowLabel() {
    if (!i_button)
        return;
    auto* image = dynamic_cast<xvo_Image*>(Image());
    // No image gives an empty pixmap, so a button that lost its image is given an empty one.
    const QPixmap pixmap = image && image->Image() ? QPixmap::fromImage(*image->Image()) : QPixmap();
    if (auto* button = qobject_cast<VornButton*>(i_button.data()))
        button->SetPixmap(pixmap);
    else if (auto* drop = qobject_cast<DropButton*>(i_button.data()))
        drop->SetPixmap(pixmap);
    i_button->SetCaption(Label());
}

void xvo_Button::SetMenu(void* handle) {
    auto* menu = dynamic_cast<xvo_Menu*>(RavlinObject::FromHandle(handle));
    // Setting the same menu again, or null over null, changes no reference and rebuilds nothing.
    if (menu == i_menu)
        return;
    if (i_menu)
        i_menu->ReleaseReference(this);
    i_menu = menu;
    if (menu)
        menu->AddReference(this);
    MatchWidgetToMenu();
}

// The old widget may be inside its own event handling (a menu procedure removing the menu), so it is
// freed from the event loop.
void xvo_Button::MatchWidgetToMenu() {
    VornWindow* old = i_button;
    const bool dropping = qobject_cast<DropButton*>(old) != nullptr;
    // Nothing happens before CreateWidget made a widget, or when the class already fits: a
    // DropButton with a menu, a VornButton without.
    if (!old || dropping == (i_menu != nullptr))
        return;
    t_SMetaType* type = i_menu ? DropButton::SMetaType_DropButton() : VornButton::SMetaType_VornButton();
    auto* fresh = static_cast<VornWindow*>(type->New(old->Parent()));
    fresh->Assign(old);
    if (auto* drop = qobject_cast<DropButton*>(fresh))
        drop->SetSingle(true);
    if (auto* drop = qobject_cast<DropButton*>(old))
        drop->SetDropMenu(nullptr);
    i_button = fresh;
    AttachWidget(fresh, fresh->SMetaType(), PANEL_BUTTON);
    RavlinFreeWindowLater(old);
    ShowLabel();
}

void xvo_Button::MenuStarts() {
    auto* drop = qobject_cast<DropButton*>(i_button.data());
    if (!drop || !i_menu)
        return;
    i_menu->Prepare();
    SQ_PopupMenu* popup = i_menu->Popup();
    drop->SetDropMenu(popup);
    i_chosen = nullptr;
    // Only one recording connection exists at a time; its context is the popup, and MenuEnded and
    // DestroyWidget cut it.
    QObject::disconnect(i_choosing);
    if (popup)
        i_choosing = QObject::connect(popup, &QMenu::triggered, popup, [this](QAction* entry) { i_chosen = entry; });
}

// The menu's procedures run last: they may free the menu, this item or its whole frame.
void xvo_Button::MenuEnded() {
    QObject::disconnect(i_choosing);
    if (auto* drop = qobject_cast<DropButton*>(i_button.data()))
        drop->SetDropMenu(nullptr);
    // Null when the menu closed with no entry chosen.
    QAction* chosen = i_chosen.data();
    i_chosen = nullptr;
    if (xvo_Menu* menu = i_menu)
        menu->Finish(chosen);
}

bool xvo_Button::WindowMessage(VornWindow* window, int code, void* data) {
    const bool handled = xvo_PanelItem::WindowMessage(window, code, data);
    // When the base handling destroyed the object, only its answer is returned.
    if (!Alive())
        return handled;
    // DropButton messages never reach the notify procedure.
    if (qobject_cast<DropButton*>(window)) {
        if (code == DBE_StartMenuExec)
            MenuStarts();
        else if (code == DBE_EndMenuExec)
            MenuEnded();
        return handled;
    }
    auto proc = Notify<xv_button_notify_proc>();
    if (code != VWE_MouseClick || !proc)
        return handled;
    const auto* msg = static_cast<const t_MouseMsg*>(data);
    inputevent event = {};
    event.x = msg ? msg->X : 0;
    event.y = msg ? msg->Y : 0;
    proc(this, &event);
    return handled;
}

// A menu that goes away leaves a plain button behind.
void xvo_Button::ReferenceDestroyed(RavlinObject* source) {
    xvo_PanelItem::ReferenceDestroyed(source);
    if (source != i_menu)
        return;
    i_menu = nullptr;
    if (!Destroying())
        MatchWidgetToMenu();
}

bool xvo_Button::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    if (attribute != PANEL_ITEM_MENU)
        return false;
    // The attribute consumes one handle from the cursor; the base class gets each attribute first.
    SetMenu(cursor.NextHandle());
    return true;
}

bool xvo_Button::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    if (attribute != PANEL_ITEM_MENU)
        return false;
    // The xvo_Menu object pointer as a word, null when no menu is attached.
    value = reinterpret_cast<std::intptr_t>(i_menu);
    return true;
}
