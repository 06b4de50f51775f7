// The meta types of the buttons.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QButton();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QCheckBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QPushButton();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QRadioButton();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QToolButton();

namespace SQTypes_WidgetButton {
/// Starts the units this one needs, then registers its types in the order above.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_WidgetButton
