/*
 * Brings up the Qt class types before registering ShiftFrame with its Qt meta object; stopping
 * only stops those types again.
 */
#include <VornType/vorntypes_shiftframe.h>

#include <Ondrel/unit_state.h>
#include <VornType/shiftframe.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_ShiftFrame::i_Initialization() {
    unit.Initialize([] {
        SQTypes::i_Initialization();
        SQ_RegisterType(ShiftFrame::SMetaType_ShiftFrame(), {&ShiftFrame::staticMetaObject});
    });
}

void VornTypes_ShiftFrame::i_Finalization() {
    unit.Finalize([] { SQTypes::i_Finalization(); });
}
