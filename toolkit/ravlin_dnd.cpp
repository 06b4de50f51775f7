/*
 * Starts and stops the drag-and-drop unit. On start it brings up the visible-object unit and then
 * registers three classes, DND, drop site and panel drop target, first with the type registry and
 * then under their xvtypes, which lets xv_create build them. Stopping undoes this in reverse, and
 * t_UnitState runs each body only at the outermost call.
 */
#include <Ravlin/ravlin_dnd.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlin_visual.h>
#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xvo_dnd.h>
#include <Ravlin/xvo_dropsite.h>
#include <Ravlin/xvo_paneldroptarget.h>

namespace {
constinit t_UnitState unit;
}

void RavlinDnd::i_Initialization() {
    unit.Initialize([] {
        // Started first because the classes registered below rely on the visible-object unit being
        // up.
        RavlinVisual::i_Initialization();
        Ondrel_RegisterType(xvo_DND::SMetaType_xvo_DND(), nullptr);
        Ondrel_RegisterType(xvo_DropSite::SMetaType_xvo_DropSite(), nullptr);
        Ondrel_RegisterType(xvo_PanelDropTarget::SMetaType_xvo_PanelDropTarget(), nullptr);
        RegisterXvType(DRAGDROP, xvo_DND::SMetaType_xvo_DND());
        RegisterXvType(DROP_SITE_ITEM, xvo_DropSite::SMetaType_xvo_DropSite());
        RegisterXvType(PANEL_DROP_TARGET, xvo_PanelDropTarget::SMetaType_xvo_PanelDropTarget());
    });
}

void RavlinDnd::i_Finalization() {
    unit.Finalize([] {
        // The xvtypes are removed in the reverse of their registration, and RavlinVisual is
        // stopped only after that.
        UnRegisterXvType(xvo_PanelDropTarget::SMetaType_xvo_PanelDropTarget());
        UnRegisterXvType(xvo_DropSite::SMetaType_xvo_DropSite());
        UnRegisterXvType(xvo_DND::SMetaType_xvo_DND());
        RavlinVisual::i_Finalization();
    });
}
