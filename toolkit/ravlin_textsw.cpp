/*
 * Brings up the text subwindow unit on top of the visible-object unit: it registers the text
 * subwindow class with the kernel and under TEXTSW, and on stop drops that xvtype before stopping
 * the visible-object unit.
 */
#include <Ravlin/ravlin_textsw.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlin_visual.h>
#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xvo_textsw.h>

namespace {
constinit t_UnitState unit;
}

void RavlinTextswUnit::i_Initialization() {
    unit.Initialize([] {
        RavlinVisual::i_Initialization();
        Ondrel_RegisterType(xvo_Textsw::SMetaType_xvo_Textsw(), nullptr);
        RegisterXvType(TEXTSW, xvo_Textsw::SMetaType_xvo_Textsw());
    });
}

void RavlinTextswUnit::i_Finalization() {
    unit.Finalize([] {
        UnRegisterXvType(xvo_Textsw::SMetaType_xvo_Textsw());
        RavlinVisual::i_Finalization();
    });
}
