#include "vorntypes.h"

#include "sqtypes.h"
#include "unit_state.h"

namespace {
constinit t_UnitState unit;
}

void VornTypes::i_Initialization() {
    unit.Initialize([] { SQTypes::i_Initialization(); });
}

void VornTypes::i_Finalization() {
    unit.Finalize([] { SQTypes::i_Finalization(); });
}
