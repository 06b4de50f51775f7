// The meta types of the layouts.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QLayout();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QGridLayout();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QBoxLayout();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QHBoxLayout();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QVBoxLayout();

namespace SQTypes_Layout {
/// Starts the units this one needs, then registers its types in the order above.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_Layout
