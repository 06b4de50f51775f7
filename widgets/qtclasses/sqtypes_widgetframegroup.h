// The meta types of the group boxes and button groups.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QGroupBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QButtonGroup();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QHButtonGroup();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QVButtonGroup();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QHGroupBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QVGroupBox();

namespace SQTypes_WidgetFrameGroup {
/// Starts the units this one needs, then registers its types in the order above.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_WidgetFrameGroup
