/*
 * Defines the meta types of the toolbar and its separator, both children of the QWidget type with
 * widget creation and object deletion functions. Initialization starts the SQTypes unit and
 * registers both types with their Qt meta-objects. It then attaches VornToolBar_StreamManager to
 * the toolbar type only.
 */
#include <VornType/vorntypes_toolbar.h>

#include "vorntoolbar_stream_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/vornseparator.h>
#include <VornType/vorntoolbar.h>

namespace {
constinit t_UnitState unit;
}

SQTYPES_DEFINE_METATYPE(VornToolBar, &SMetaType_QWidget, &SQ_NewWidget<VornToolBar>, &SQ_DeleteObject)
// Separators are saved as what they are, so a loaded bar gets its separators back.
SQTYPES_DEFINE_METATYPE(VornSeparator, &SMetaType_QWidget, &SQ_NewWidget<VornSeparator>, &SQ_DeleteObject)

void VornTypes_ToolBar::i_Initialization() {
    unit.Initialize([] {
        SQTypes::i_Initialization();
        SQ_RegisterType(SMetaType_VornToolBar(), {&VornToolBar::staticMetaObject});
        SQ_RegisterType(SMetaType_VornSeparator(), {&VornSeparator::staticMetaObject});
        // Only the toolbar type gets its own manager here; nothing in this unit adds one for the
        // separator.
        s_ObjectStream::RegisterManager(SMetaType_VornToolBar(), &VornToolBar_StreamManager);
    });
}

void VornTypes_ToolBar::i_Finalization() {
    unit.Finalize([] { SQTypes::i_Finalization(); });
}
