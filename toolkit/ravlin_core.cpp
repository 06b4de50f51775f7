/*
 * Starts and stops the toolkit's core unit through a t_UnitState guard, reports the state other
 * entry points keep in ravlinCore, and ends the event loop when the main-loop object is destroyed.
 */
#include <Ravlin/ravlin_core.h>

#include "ravlin_core_p.h"
#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlinobject.h>
#include <VornType/vorntypes.h>

// constinit means the state is ready before any dynamic initialiser runs, so it can be read from
// any static constructor.
constinit t_RavlinCoreState ravlinCore;

namespace {
constinit t_UnitState unit;
}

void RavlinCore::i_Initialization() {
    unit.Initialize([] {
        VornTypes::i_Initialization();
        Ondrel_RegisterType(RavlinObject::SMetaType_RavlinObject(), nullptr);
    });
}

// The toolkit's own timer and xvtype registry go first; the lower unit that initialisation started
// is stopped last.
void RavlinCore::i_Finalization() {
    unit.Finalize([] {
        FreeItimer();
        FreeXvTypes();
        VornTypes::i_Finalization();
    });
}

bool RavlinCore::MainLoopRunning() {
    return ravlinCore.loopRunning;
}

QApplication* RavlinCore::Application() {
    return ravlinCore.application;
}

void RavlinCore_ObjectDestroyed(RavlinObject* object) {
    if (object != ravlinCore.mainLoopObject)
        return;
    // Cleared even when no loop runs, so the pointer never outlives its object.
    ravlinCore.mainLoopObject = nullptr;
    // Ends every running loop, the main loop included, so that xv_main_loop returns.
    if (ravlinCore.application && ravlinCore.loopRunning)
        QCoreApplication::exit(0);
}
