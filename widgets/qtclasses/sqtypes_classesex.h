// The meta types of accelerators, help texts, movies, style sheets, brushes, data factories and signals.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QAccel();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QToolTip();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QWhatsThis();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QMovie();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QStyleSheet();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QBrush();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QMimeSourceFactory();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QSignal();

namespace SQTypes_ClassesEx {
/// Starts the units this one needs, then registers its types in the order above.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_ClassesEx
