/*
 * Defines the QImage, QPixmap and QIconSet meta types. Starting the unit starts Classes, then
 * registers the three types and their stream managers. Images are plain values built by
 * SQ_NewValue. Pixmaps and icon sets are built only when a GUI application exists; otherwise the
 * constructor returns null.
 */
#include <VornType/sqtypes_images.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_access.h>
#include <VornType/sq_iconset.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_classes.h>

#include <QImage>
#include <QPixmap>

namespace {

constinit t_UnitState unit;

// Pixmaps cannot exist without a QGuiApplication.
void* NewPixmap(void*) {
    return SQ_HasGuiApplication() ? new QPixmap() : nullptr;
}

void* NewIconSet(void*) {
    // The icon set starts from an empty pixmap, so it needs the same GUI check.
    return SQ_HasGuiApplication() ? new SQ_IconSet(QPixmap()) : nullptr;
}

} // namespace

SQTYPES_DEFINE_METATYPE(QImage, &SMetaType_Qt, &SQ_NewValue<QImage>, &SQ_DeleteValue<QImage>)
SQTYPES_DEFINE_METATYPE(QPixmap, &SMetaType_Qt, &NewPixmap, &SQ_DeleteValue<QPixmap>)
SQTYPES_DEFINE_METATYPE(QIconSet, &SMetaType_Qt, &NewIconSet, &SQ_DeleteValue<SQ_IconSet>)

void SQTypes_Images::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Classes::i_Initialization();
        SQ_RegisterType(SMetaType_QImage());
        SQ_RegisterType(SMetaType_QPixmap());
        SQ_RegisterType(SMetaType_QIconSet());
        s_ObjectStream::RegisterManager(SMetaType_QImage(), &SQ_ImageManager);
        s_ObjectStream::RegisterManager(SMetaType_QPixmap(), &SQ_PixmapManager);
        s_ObjectStream::RegisterManager(SMetaType_QIconSet(), &SQ_IconSetManager);
    });
}

void SQTypes_Images::i_Finalization() {
    // Only Classes is finalised; the three types and their managers stay registered.
    unit.Finalize([] { SQTypes_Classes::i_Finalization(); });
}
