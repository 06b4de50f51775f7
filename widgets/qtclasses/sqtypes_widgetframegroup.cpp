/*
 * Defines the meta types of group boxes and button groups with their horizontal and vertical
 * forms, and registers them once the frame and button units have started. Button groups derive
 * from the group box meta type, and the H and V forms from their plain bases, each registered
 * after its base. Finalization undoes the two starts in reverse order.
 */
#include <VornType/sqtypes_widgetframegroup.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_buttongroup.h>
#include <VornType/sq_groupbox.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_widgetbutton.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QGroupBox>

namespace {

// Start and finish state shared by both functions of this unit.
constinit t_UnitState unit;

} // namespace

// Group boxes and their H and V forms use the child macro with a second creator; the button groups
// use SQ_DeleteObject.
SQTYPES_DEFINE_CHILD_METATYPE(QGroupBox, &SMetaType_QFrame, &SQ_NewWidget<QGroupBox>,
                              &SQ_NewWidgetIn<QGroupBox>)
SQTYPES_DEFINE_METATYPE(QButtonGroup, &SMetaType_QGroupBox, &SQ_NewWidget<SQ_ButtonGroup>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QHButtonGroup, &SMetaType_QButtonGroup, &SQ_NewWidget<SQ_HButtonGroup>,
                        &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QVButtonGroup, &SMetaType_QButtonGroup, &SQ_NewWidget<SQ_VButtonGroup>,
                        &SQ_DeleteObject)
SQTYPES_DEFINE_CHILD_METATYPE(QHGroupBox, &SMetaType_QGroupBox, &SQ_NewWidget<SQ_HGroupBox>,
                              &SQ_NewWidgetIn<SQ_HGroupBox>)
SQTYPES_DEFINE_CHILD_METATYPE(QVGroupBox, &SMetaType_QGroupBox, &SQ_NewWidget<SQ_VGroupBox>,
                              &SQ_NewWidgetIn<SQ_VGroupBox>)

void SQTypes_WidgetFrameGroup::i_Initialization() {
    unit.Initialize([] {
        // QGroupBox's base, SMetaType_QFrame, belongs to the frame unit started here.
        SQTypes_WidgetFrame::i_Initialization();
        SQTypes_WidgetButton::i_Initialization();
        SQ_RegisterType(SMetaType_QGroupBox(), {&QGroupBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QButtonGroup(), {&SQ_ButtonGroup::staticMetaObject});
        SQ_RegisterType(SMetaType_QHButtonGroup(), {&SQ_HButtonGroup::staticMetaObject});
        SQ_RegisterType(SMetaType_QVButtonGroup(), {&SQ_VButtonGroup::staticMetaObject});
        SQ_RegisterType(SMetaType_QHGroupBox(), {&SQ_HGroupBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QVGroupBox(), {&SQ_VGroupBox::staticMetaObject});
        // The H and V forms have no records of their own: they are saved and loaded as their bases.
        s_ObjectStream::RegisterManager(SMetaType_QGroupBox(), &SQ_GroupBoxManager);
        s_ObjectStream::RegisterManager(SMetaType_QButtonGroup(), &SQ_ButtonGroupManager);
    });
}

void SQTypes_WidgetFrameGroup::i_Finalization() {
    unit.Finalize([] {
        SQTypes_WidgetButton::i_Finalization();
        SQTypes_WidgetFrame::i_Finalization();
    });
}
