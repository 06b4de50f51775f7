/*
 * Starts and stops the shuttle unit through its own t_UnitState. Initialization brings up the
 * shift frame and window units first and only then registers s_ShuttleRect and ShuttleWnd.
 * Finalization stops those two units in the reverse order.
 */
#include <VornType/vorntypes_shuttle.h>

#include <Ondrel/unit_state.h>
#include <VornType/s_shuttlerect.h>
#include <VornType/shuttlewnd.h>
#include <VornType/sq_metatype.h>
#include <VornType/vorntypes_shiftframe.h>
#include <VornType/vorntypes_window.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_Shuttle::i_Initialization() {
    unit.Initialize([] {
        VornTypes_ShiftFrame::i_Initialization();
        VornTypes_Window::i_Initialization();
        SQ_RegisterType(s_ShuttleRect::SMetaType_s_ShuttleRect());
        // Only ShuttleWnd is registered with a Qt meta-object; s_ShuttleRect is registered by its
        // meta type alone.
        SQ_RegisterType(ShuttleWnd::SMetaType_ShuttleWnd(), {&ShuttleWnd::staticMetaObject});
    });
}

void VornTypes_Shuttle::i_Finalization() {
    unit.Finalize([] {
        VornTypes_Window::i_Finalization();
        VornTypes_ShiftFrame::i_Finalization();
    });
}
