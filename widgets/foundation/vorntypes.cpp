#include <VornType/vorntypes.h>

#include <Ondrel/unit_state.h>
#include <VornType/sqtypes.h>
#include <VornType/vorntypes_button.h>
#include <VornType/vorntypes_control.h>
#include <VornType/vorntypes_scrollbar.h>
#include <VornType/vorntypes_splitter.h>
#include <VornType/vorntypes_toolbar.h>
#include <VornType/vorntypes_vornbar.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes::i_Initialization() {
    unit.Initialize([] {
        SQTypes::i_Initialization();
        VornTypes_Control::i_Initialization();
        VornTypes_Button::i_Initialization();
        VornTypes_ScrollBar::i_Initialization();
        VornTypes_VornBar::i_Initialization();
        VornTypes_ToolBar::i_Initialization();
        VornTypes_Splitter::i_Initialization();
    });
}

void VornTypes::i_Finalization() {
    unit.Finalize([] {
        VornTypes_Splitter::i_Finalization();
        VornTypes_ToolBar::i_Finalization();
        VornTypes_VornBar::i_Finalization();
        VornTypes_ScrollBar::i_Finalization();
        VornTypes_Button::i_Finalization();
        VornTypes_Control::i_Finalization();
        SQTypes::i_Finalization();
    });
}
