/*
 * Defines the layout meta types as a tree under QObject. QLayout and QBoxLayout have no
 * constructor and a deleter that frees nothing, while the grid and the two box layouts are built
 * and freed as objects. Starting the unit starts Classes and Widget, registers the types with
 * their meta-objects and installs one stream manager on QLayout.
 */
#include <VornType/sqtypes_layout.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_access.h>
#include <VornType/sq_gridlayout.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_classes.h>
#include <VornType/sqtypes_widget.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

namespace {

constinit t_UnitState unit;

// No parent widget, 0 rows, 0 columns, no border, spacing 0.
void* NewGridLayout(void*) {
    return SQ_Adopt(new SQ_GridLayout(nullptr, 0, 0, 0, 0));
}

} // namespace

SQTYPES_DEFINE_METATYPE(QLayout, &SMetaType_QObject, nullptr, &SQ_DeleteNothing)
SQTYPES_DEFINE_METATYPE(QGridLayout, &SMetaType_QLayout, &NewGridLayout, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QBoxLayout, &SMetaType_QLayout, nullptr, &SQ_DeleteNothing)
SQTYPES_DEFINE_METATYPE(QHBoxLayout, &SMetaType_QBoxLayout, &SQ_NewObject<QHBoxLayout>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QVBoxLayout, &SMetaType_QBoxLayout, &SQ_NewObject<QVBoxLayout>, &SQ_DeleteObject)

void SQTypes_Layout::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Classes::i_Initialization();
        // Widget's own initialisation starts Layout again, so the two units start each other.
        SQTypes_Widget::i_Initialization();
        SQ_RegisterType(SMetaType_QLayout(), {&QLayout::staticMetaObject});
        SQ_RegisterType(SMetaType_QGridLayout(),
                        {&SQ_GridLayout::staticMetaObject, &QGridLayout::staticMetaObject});
        SQ_RegisterType(SMetaType_QBoxLayout(), {&QBoxLayout::staticMetaObject});
        SQ_RegisterType(SMetaType_QHBoxLayout(), {&QHBoxLayout::staticMetaObject});
        SQ_RegisterType(SMetaType_QVBoxLayout(), {&QVBoxLayout::staticMetaObject});
        // One manager answers for every layout class: a layout record carries no data.
        s_ObjectStream::RegisterManager(SMetaType_QLayout(), &SQ_LayoutManager);
    });
}

void SQTypes_Layout::i_Finalization() {
    unit.Finalize([] {
        // Finalisation reverses the starting order: Widget first, then Classes.
        SQTypes_Widget::i_Finalization();
        SQTypes_Classes::i_Finalization();
    });
}
