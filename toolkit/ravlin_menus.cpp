/*
 * Starts and stops the unit of menus and notices. On start it brings up the visible-object unit
 * and then registers the menu item, menu and notice classes with the type registry and under their
 * xvtypes. Stopping removes the three xvtypes and then stops the visible-object unit; t_UnitState
 * runs each body only at the outermost call.
 */
#include <Ravlin/ravlin_menus.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlin_visual.h>
#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xvo_menu.h>
#include <Ravlin/xvo_menuitem.h>
#include <Ravlin/xvo_notice.h>

namespace {
constinit t_UnitState unit;
}

void RavlinMenus::i_Initialization() {
    unit.Initialize([] {
        // The visible-object unit comes first, so it is up before any menu class is registered.
        RavlinVisual::i_Initialization();
        Ondrel_RegisterType(xvo_MenuItem::SMetaType_xvo_MenuItem(), nullptr);
        Ondrel_RegisterType(xvo_Menu::SMetaType_xvo_Menu(), nullptr);
        Ondrel_RegisterType(xvo_Notice::SMetaType_xvo_Notice(), nullptr);
        RegisterXvType(MENUITEM, xvo_MenuItem::SMetaType_xvo_MenuItem());
        RegisterXvType(MENU, xvo_Menu::SMetaType_xvo_Menu());
        RegisterXvType(NOTICE, xvo_Notice::SMetaType_xvo_Notice());
    });
}

void RavlinMenus::i_Finalization() {
    unit.Finalize([] {
        UnRegisterXvType(xvo_MenuItem::SMetaType_xvo_MenuItem());
        UnRegisterXvType(xvo_Menu::SMetaType_xvo_Menu());
        UnRegisterXvType(xvo_Notice::SMetaType_xvo_Notice());
        // Stopped last, after all three xvtypes are gone.
        RavlinVisual::i_Finalization();
    });
}
