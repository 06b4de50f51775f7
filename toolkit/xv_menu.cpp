/*
 * Builds menu items, shows menus and runs notices on toolkit objects reached through handles,
 * feeding variable argument lists to the attribute setters through a t_AttrCursor.
 */
#include <Ravlin/xv_menu.h>

#include "ravlin_diag_p.h"
#include <Ravlin/xv_api.h>
#include <Ravlin/xvo_menu.h>
#include <Ravlin/xvo_menuitem.h>
#include <Ravlin/xvo_notice.h>
#include <VornType/vornwindow.h>

#include <cstdarg>

namespace ravlin {

void* menu_create_item(unsigned int attribute, ...) {
    auto* item =
        static_cast<xvo_MenuItem*>(RavlinObject::FromHandle(xvo_MenuItem::SMetaType_xvo_MenuItem()->New(nullptr)));
    if (!item)
        return nullptr;
    if (attribute != 0) {
        // The first attribute came as a named argument; its values and the rest of the list follow it.
        va_list args;
        // The cursor starts after the first attribute, so SetAttr reads that attribute's values
        // and SetAttrList the rest; if SetAttr refuses it, the rest of the list is not read.
        va_start(args, attribute);
        t_AttrCursor cursor(&args);
        if (item->SetAttr(attribute, cursor))
            SetAttrList(item, cursor);
        else
            RavlinWarning("Can't set property: %x; from: '%s'\n", attribute, item->ClassName());
        va_end(args);
    }
    // The item is looked up again by handle after the attributes are applied, and CreateDone runs
    // only when it still resolves.
    item = static_cast<xvo_MenuItem*>(RavlinObject::FromHandle(item));
    if (item)
        item->CreateDone();
    return item;
}

void menu_show(void* menu, void* window, inputevent* event, ...) {
    auto* shown = dynamic_cast<xvo_Menu*>(RavlinObject::FromHandle(menu));
    if (!shown || !event)
        return;
    QPoint position(event->x, event->y);
    RavlinObject* owner = RavlinObject::FromHandle(window);
    if (VornWindow* widget = owner ? owner->Window() : nullptr)
        position = widget->mapToGlobal(position);
    shown->Show(position);
}

int notice_prompt(void* owner, inputevent* event, ...) {
    int result = 0;
    auto* notice = dynamic_cast<xvo_Notice*>(
        RavlinObject::FromHandle(xv_create(owner, NOTICE, NOTICE_LOCK_SCREEN, 1, NOTICE_STATUS, &result, 0)));
    if (!notice)
        return 0;
    va_list args;
    va_start(args, event);
    t_AttrCursor cursor(&args);
    SetAttrList(notice, cursor);
    va_end(args);
    // Each step checks that the handle still resolves to this notice, so nothing is set on one
    // that is gone; showing it writes the pressed button into result through NOTICE_STATUS.
    if (RavlinObject::FromHandle(notice) == notice)
        SetOneAttr(notice, XV_SHOW, 1);
    // The notice outlives this call: it must not keep pointing at the local result.
    if (RavlinObject::FromHandle(notice) == notice)
        SetOneAttr(notice, NOTICE_STATUS, nullptr);
    return result;
}

} // namespace ravlin
