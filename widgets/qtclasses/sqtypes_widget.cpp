/*
 * Defines the QWidget meta type as a child type under QObject, with one constructor for a widget
 * without a parent and one for a widget inside a parent. Starting the unit starts Classes and
 * Layout, then registers the type and its stream manager.
 */
#include <VornType/sqtypes_widget.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_access.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_styles.h>
#include <VornType/sqtypes_classes.h>
#include <VornType/sqtypes_layout.h>

#include <QWidget>

namespace {

constinit t_UnitState unit;

} // namespace

SQTYPES_DEFINE_CHILD_METATYPE(QWidget, &SMetaType_QObject, &SQ_NewWidget<QWidget>, &SQ_NewWidgetIn<QWidget>)

void SQTypes_Widget::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Classes::i_Initialization();
        SQTypes_Layout::i_Initialization();
        SQ_RegisterType(SMetaType_QWidget(), {&QWidget::staticMetaObject});
        s_ObjectStream::RegisterManager(SMetaType_QWidget(), &SQ_QWidgetManager);
    });
}

void SQTypes_Widget::i_Finalization() {
    unit.Finalize([] {
        // Shared styles are released before the units this one depends on are finalised.
        SQ_ReleaseSharedStyles();
        SQTypes_Layout::i_Finalization();
        SQTypes_Classes::i_Finalization();
    });
}
