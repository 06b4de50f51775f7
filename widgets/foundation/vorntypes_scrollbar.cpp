/*
 * Starts the window unit, then registers ScrollBar with its Qt meta object; stopping only stops
 * the window unit again.
 */
#include <VornType/vorntypes_scrollbar.h>

#include <Ondrel/unit_state.h>
#include <VornType/scrollbar.h>
#include <VornType/sq_metatype.h>
#include <VornType/vorntypes_window.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_ScrollBar::i_Initialization() {
    unit.Initialize([] {
        VornTypes_Window::i_Initialization();
        SQ_RegisterType(ScrollBar::SMetaType_ScrollBar(), {&ScrollBar::staticMetaObject});
    });
}

void VornTypes_ScrollBar::i_Finalization() {
    unit.Finalize([] { VornTypes_Window::i_Finalization(); });
}
