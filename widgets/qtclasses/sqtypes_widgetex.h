// The meta types of combo boxes, headers, line edits, bars, sliders and tabs.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QComboBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QHeader();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QLineEdit();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QScrollBar();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QSlider();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QStatusBar();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QTabBar();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QTabWidget();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QTab();

namespace SQTypes_WidgetEx {
/// Starts the units this one needs, then registers its types in the order above.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_WidgetEx
