// The meta types of the frames, menus, lists, text views, spin boxes, splitters, tables and boxes.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

VORNTYPE_EXPORT t_SMetaType* SMetaType_QFrame();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QLabel();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QMenuBar();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QPopupMenu();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QProgressBar();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QScrollView();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QListBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QListView();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QTextView();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QTextBrowser();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QSpinBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QSplitter();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QTableView();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QMultiLineEdit();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QWidgetStack();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QHBox();
VORNTYPE_EXPORT t_SMetaType* SMetaType_QVBox();

namespace SQTypes_WidgetFrame {
/// Starts the units this one needs, then registers its types in the order above.
VORNTYPE_EXPORT void i_Initialization();
/// Finalises the units its initialisation started, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_WidgetFrame
