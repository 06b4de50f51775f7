/*
 * Runs the meta-type unit through a nesting counter: start does nothing, and the outermost stop
 * deletes every remaining meta type.
 */
#include <Ondrel/ondrel_type.h>

#include "metatype_table_p.h"
#include <Ondrel/unit_state.h>

namespace {
constinit t_UnitState unit;
}

void Ondrel_type::i_Initialization() {
    unit.Initialize([] {});
}

void Ondrel_type::i_Finalization() {
    unit.Finalize(&Ondrel_DeleteAllMetaTypes);
}
