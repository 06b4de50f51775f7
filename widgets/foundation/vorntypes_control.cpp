/*
 * Starts the window unit, then registers the windowless control type with no Qt meta object;
 * stopping only stops the window unit.
 */
#include <VornType/vorntypes_control.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <VornType/s_vwcontrol.h>
#include <VornType/vorntypes_window.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_Control::i_Initialization() {
    unit.Initialize([] {
        VornTypes_Window::i_Initialization();
        Ondrel_RegisterType(s_VWControl::SMetaType_s_VWControl(), nullptr);
    });
}

void VornTypes_Control::i_Finalization() {
    unit.Finalize([] { VornTypes_Window::i_Finalization(); });
}
