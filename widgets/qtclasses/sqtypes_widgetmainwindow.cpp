/*
 * Defines the main-window meta type on the QWidget meta type and registers it with its
 * object-stream manager; it starts no other unit, and finalization passes an empty lambda.
 */
#include <VornType/sqtypes_widgetmainwindow.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_widget.h>

#include <QMainWindow>

namespace {

constinit t_UnitState unit;

} // namespace

SQTYPES_DEFINE_METATYPE(QMainWindow, &SMetaType_QWidget, &SQ_NewWidget<QMainWindow>, &SQ_DeleteObject)

void SQTypes_WidgetMainWindow::i_Initialization() {
    unit.Initialize([] {
        SQ_RegisterType(SMetaType_QMainWindow(), {&QMainWindow::staticMetaObject});
        s_ObjectStream::RegisterManager(SMetaType_QMainWindow(), &SQ_MainWindowManager);
    });
}

void SQTypes_WidgetMainWindow::i_Finalization() {
    unit.Finalize([] {});
}
