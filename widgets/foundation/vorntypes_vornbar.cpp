/*
 * Starts and stops the button-bar unit through its t_UnitState: starting runs the button unit's
 * start before registering s_VBRealignMessage and VornBar, and stopping runs the button unit's
 * stop.
 */
#include <VornType/vorntypes_vornbar.h>

#include <Ondrel/unit_state.h>
#include <VornType/s_vbrealignmessage.h>
#include <VornType/sq_metatype.h>
#include <VornType/vornbar.h>
#include <VornType/vorntypes_button.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_VornBar::i_Initialization() {
    unit.Initialize([] {
        VornTypes_Button::i_Initialization();
        // VornBar is registered together with its Qt meta-object; s_VBRealignMessage is registered
        // without one.
        SQ_RegisterType(s_VBRealignMessage::SMetaType_s_VBRealignMessage());
        SQ_RegisterType(VornBar::SMetaType_VornBar(), {&VornBar::staticMetaObject});
    });
}

void VornTypes_VornBar::i_Finalization() {
    unit.Finalize([] { VornTypes_Button::i_Finalization(); });
}
