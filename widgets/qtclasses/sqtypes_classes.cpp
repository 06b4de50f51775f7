/*
 * Defines the QTimer meta type as a QObject child made with SQ_NewObject. Starting the unit starts
 * Tamblit, registers QTimer and installs the QObject stream manager.
 */
#include <VornType/sqtypes_classes.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_access.h>
#include <VornType/sq_metatype.h>

#include <QTimer>

namespace {

constinit t_UnitState unit;

} // namespace

SQTYPES_DEFINE_METATYPE(QTimer, &SMetaType_QObject, &SQ_NewObject<QTimer>, &SQ_DeleteObject)

void SQTypes_Classes::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Tamblit::i_Initialization();
        SQ_RegisterType(SMetaType_QTimer(), {&QTimer::staticMetaObject});
        s_ObjectStream::RegisterManager(SMetaType_QObject(), &SQ_QObjectManager);
    });
}

void SQTypes_Classes::i_Finalization() {
    // Only Tamblit is finalised; the registrations stay.
    unit.Finalize([] { SQTypes_Tamblit::i_Finalization(); });
}
