/*
 * Starts and stops the table unit, which only starts and stops the SQTypes unit through its own
 * t_UnitState.
 */
#include <VornType/vorntypes_table.h>

#include <Ondrel/unit_state.h>
#include <VornType/sqtypes.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_Table::i_Initialization() {
    unit.Initialize([] { SQTypes::i_Initialization(); });
}

void VornTypes_Table::i_Finalization() {
    unit.Finalize([] { SQTypes::i_Finalization(); });
}
