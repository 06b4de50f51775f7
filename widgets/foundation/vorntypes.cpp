#include "vorntypes.h"

#include "sqtypes.h"
#include "unit_state.h"
#include "vorntypes_control.h"

namespace {
constinit t_UnitState unit;
}

void VornTypes::i_Initialization() {
    unit.Initialize([] {
        SQTypes::i_Initialization();
        VornTypes_Control::i_Initialization();
    });
}

void VornTypes::i_Finalization() {
    unit.Finalize([] {
        VornTypes_Control::i_Finalization();
        SQTypes::i_Finalization();
    });
}
