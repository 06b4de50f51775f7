/*
 * Starts and stops the whole widget library as one unit: the Qt class types first, then each
 * widget unit, then the accessibility hook, and finalisation runs the same steps in reverse. The
 * start and stop work are handed as lambdas to a unit state object.
 */
#include <VornType/vorntypes.h>

#include <Ondrel/unit_state.h>
#include <VornType/sqtypes.h>
#include <VornType/vorntypes_control.h>
#include <VornType/vorntypes_scrollbar.h>
#include <VornType/vorntypes_shuttle.h>
#include <VornType/vorntypes_splitter.h>
#include <VornType/vorntypes_table.h>
#include <VornType/vorntypes_toolbar.h>
#include <VornType/vorntypes_treeview.h>
#include <VornType/vorntypes_vornbar.h>

#include "vornwindow_p.h"

namespace {
// constinit gives the unit state its value before any dynamic initialiser runs, so a start from
// another file's static initialiser finds it ready.
constinit t_UnitState unit;
}

// The docking unit starts the shift frame and the button bar the buttons: each unit starts what it needs.
void VornTypes::i_Initialization() {
    unit.Initialize([] {
        SQTypes::i_Initialization();
        VornTypes_Control::i_Initialization();
        VornTypes_ToolBar::i_Initialization();
        VornTypes_Splitter::i_Initialization();
        VornTypes_Shuttle::i_Initialization();
        VornTypes_TreeView::i_Initialization();
        VornTypes_VornBar::i_Initialization();
        VornTypes_ScrollBar::i_Initialization();
        VornTypes_Table::i_Initialization();
        VornWindow_InstallAccessible();
    });
}

void VornTypes::i_Finalization() {
    unit.Finalize([] {
        VornWindow_RemoveAccessible();
        VornTypes_Table::i_Finalization();
        VornTypes_ScrollBar::i_Finalization();
        VornTypes_VornBar::i_Finalization();
        VornTypes_TreeView::i_Finalization();
        VornTypes_Shuttle::i_Finalization();
        VornTypes_Splitter::i_Finalization();
        VornTypes_ToolBar::i_Finalization();
        VornTypes_Control::i_Finalization();
        SQTypes::i_Finalization();
    });
}
