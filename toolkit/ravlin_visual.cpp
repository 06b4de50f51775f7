/*
 * Starts the server-object unit and registers xvo_Visual with the kernel; stopping only passes the
 * stop on to the server-object unit.
 */
#include <Ravlin/ravlin_visual.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlin_server.h>
#include <Ravlin/xvo_visual.h>

namespace {
constinit t_UnitState unit;
}

void RavlinVisual::i_Initialization() {
    unit.Initialize([] {
        RavlinServer::i_Initialization();
        Ondrel_RegisterType(xvo_Visual::SMetaType_xvo_Visual(), nullptr);
    });
}

void RavlinVisual::i_Finalization() {
    unit.Finalize([] { RavlinServer::i_Finalization(); });
}
