// The meta types of images, pixmaps and icon sets.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QImage();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QPixmap();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QIconSet();

namespace SQTypes_Images {
/// Starts the units this one needs, then registers its types in the order above and s_QtImageList,
/// and installs the QImage record.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_Images
