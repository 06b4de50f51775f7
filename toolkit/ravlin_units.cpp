// Start and stop of the whole compatibility layer: the Xlib layer, then the toolkit's units. Each unit
// starts the units it needs, so the core, server-object and visible-object units come up with the first
// unit that needs them. The pair is nesting-counted like every unit, so that a nested stop frees neither
// the INI store nor the Xlib layer under the outer user.
#include <Ravlin/xv_api.h>

#include <Ondrel/unit_state.h>
#include <Ravlin/ini_store.h>
#include <Ravlin/xlib_gdi.h>
#include <Ravlin/xvo_gfm.h>
// Frames, panels and items; menus and notices; text subwindows; drag and drop.
#include <Ravlin/ravlin_dnd.h>
#include <Ravlin/ravlin_menus.h>
#include <Ravlin/ravlin_panels.h>
#include <Ravlin/ravlin_textsw.h>

namespace {
constinit t_UnitState unit;
}

void ravlin::ravlin_Initialization() {
    unit.Initialize([] {
        xlib_InitGDI();
        RavlinGfm::i_Initialization();
        // Menus before the panel items (buttons pop them up), drag and drop after the panels.
        RavlinMenus::i_Initialization();
        RavlinPanels::i_Initialization();
        RavlinTextswUnit::i_Initialization();
        RavlinDnd::i_Initialization();
    });
}

void ravlin::ravlin_Finalization() {
    unit.Finalize([] {
        RavlinDnd::i_Finalization();
        RavlinTextswUnit::i_Finalization();
        RavlinPanels::i_Finalization();
        RavlinMenus::i_Finalization();
        RavlinGfm::i_Finalization();
        xv_ini_freeall();
        xlib_FinalGDI();
    });
}
