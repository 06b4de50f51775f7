// The meta types of the dialogs.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QDialog();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QColorDialog();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QFileDialog();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QFontDialog();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QMessageBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QTabDialog();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QWizard();

namespace SQTypes_WidgetDialog {
/// Starts the units this one needs, then registers its types in the order above.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_WidgetDialog
