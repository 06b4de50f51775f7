/*
 * Starts the window unit before registering the push and drop-down buttons with their Qt meta
 * objects; stopping frees the shared paint buffer before the window unit goes down.
 */
#include <VornType/vorntypes_button.h>

#include "buttonface_p.h"
#include <Ondrel/unit_state.h>
#include <VornType/dropbutton.h>
#include <VornType/sq_metatype.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_window.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_Button::i_Initialization() {
    unit.Initialize([] {
        VornTypes_Window::i_Initialization();
        SQ_RegisterType(VornButton::SMetaType_VornButton(), {&VornButton::staticMetaObject});
        SQ_RegisterType(DropButton::SMetaType_DropButton(), {&DropButton::staticMetaObject});
    });
}

void VornTypes_Button::i_Finalization() {
    unit.Finalize([] {
        t_ButtonBuffer::FreeShared();
        VornTypes_Window::i_Finalization();
    });
}
