/*
 * Defines and registers the meta types for accelerators, tool tips, what's-this help, movies,
 * style sheets, brushes, MIME source factories and signals. Each gets a constructor and a deleter
 * through the meta type macro. QToolTip gets no constructor and a deleter that frees nothing.
 * Starting the unit first starts Classes and Images, and stopping it finalises those two in
 * reverse.
 */
#include <VornType/sqtypes_classesex.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_accel.h>
#include <VornType/sq_access.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_mimesourcefactory.h>
#include <VornType/sq_signal.h>
#include <VornType/sq_stylesheet.h>
#include <VornType/sq_whatsthis.h>
#include <VornType/sqtypes_classes.h>
#include <VornType/sqtypes_images.h>

#include <QBrush>
#include <QMovie>

namespace {

constinit t_UnitState unit;

void* NewAccel(void* param) {
    // The param is taken as the parent widget of the new accelerator.
    return SQ_Adopt(new SQ_Accel(static_cast<QWidget*>(param)));
}

// A movie holds a pixmap, which cannot exist without a QGuiApplication.
void* NewMovie(void*) {
    return SQ_HasGuiApplication() ? SQ_Adopt(new QMovie()) : nullptr;
}

void* NewWhatsThis(void* param) {
    // Unlike the accelerator and the movie, the help object is returned without SQ_Adopt, and it
    // is freed by SQ_DeleteValue rather than SQ_DeleteObject.
    return new SQ_WhatsThis(static_cast<QWidget*>(param));
}

} // namespace

SQTYPES_DEFINE_METATYPE(QAccel, &SMetaType_QObject, &NewAccel, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QToolTip, &SMetaType_Qt, nullptr, &SQ_DeleteNothing)
SQTYPES_DEFINE_METATYPE(QWhatsThis, &SMetaType_Qt, &NewWhatsThis, &SQ_DeleteValue<SQ_WhatsThis>)
SQTYPES_DEFINE_METATYPE(QMovie, &SMetaType_Qt, &NewMovie, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QStyleSheet, &SMetaType_QObject, &SQ_NewObject<SQ_StyleSheet>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QBrush, &SMetaType_Qt, &SQ_NewValue<QBrush>, &SQ_DeleteValue<QBrush>)
SQTYPES_DEFINE_METATYPE(QMimeSourceFactory, &SMetaType_Qt, &SQ_NewValue<SQ_MimeSourceFactory>,
                        &SQ_DeleteValue<SQ_MimeSourceFactory>)
SQTYPES_DEFINE_METATYPE(QSignal, &SMetaType_Qt, &SQ_NewValue<SQ_Signal>, &SQ_DeleteValue<SQ_Signal>)

void SQTypes_ClassesEx::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Classes::i_Initialization();
        SQTypes_Images::i_Initialization();
        // Accelerators are registered under SQ_Accel's meta-object, the class that is actually
        // created.
        SQ_RegisterType(SMetaType_QAccel(), {&SQ_Accel::staticMetaObject});
        SQ_RegisterType(SMetaType_QToolTip());
        SQ_RegisterType(SMetaType_QWhatsThis());
        SQ_RegisterType(SMetaType_QMovie());
        SQ_RegisterType(SMetaType_QStyleSheet(), {&SQ_StyleSheet::staticMetaObject});
        SQ_RegisterType(SMetaType_QBrush());
        // Brushes are the only type in this unit given a stream manager.
        s_ObjectStream::RegisterManager(SMetaType_QBrush(), &SQ_BrushManager);
        SQ_RegisterType(SMetaType_QMimeSourceFactory());
        SQ_RegisterType(SMetaType_QSignal());
    });
}

void SQTypes_ClassesEx::i_Finalization() {
    unit.Finalize([] {
        SQTypes_Images::i_Finalization();
        SQTypes_Classes::i_Finalization();
    });
}
