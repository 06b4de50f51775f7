// Start and stop of the whole compatibility layer: the Xlib layer, then the toolkit's units. Each unit
// starts the units it needs, so the core, server-object and visible-object units come up with the first
// unit that needs them.
#include <Ravlin/xv_api.h>

#include <Ravlin/ini_store.h>
#include <Ravlin/xvo_gfm.h>
#include <Ravlin/xlib_gdi.h>

void ravlin::ravlin_Initialization() {
    xlib_InitGDI();
    RavlinGfm::i_Initialization();
}

void ravlin::ravlin_Finalization() {
    RavlinGfm::i_Finalization();
    xv_ini_freeall();
    xlib_FinalGDI();
}
