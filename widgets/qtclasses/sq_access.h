// The access layer: the two root meta types of the Qt classes, the map from a Qt object to its meta
// type, and the reads and writes of Qt state that the records need.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

#include <QRect>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QListWidgetItem;
class QMetaObject;
class QObject;
class QString;
class QTabBar;
class QWidget;
class SQ_ButtonGroup;
class SQ_TableAccess;

namespace SQTypes_Tamblit {
/// Makes the two root meta types usable, registers them and builds the object table.
VORNTYPE_EXPORT void i_Initialization();
/// Frees the object table.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes_Tamblit

/// The root of the Qt classes (ID "SQTypes::Qt", Name "Qt"); the value classes derive from it.
VORNTYPE_EXPORT t_SMetaType* SMetaType_Qt();
/// The meta type of QObject (ID "SQTypes::QObject"), child of the Qt root, parent of every object class.
VORNTYPE_EXPORT t_SMetaType* SMetaType_QObject();

/// The meta type registered for the object's class, else that of its nearest registered base class;
/// never null for an object (QObject's at the latest). Null for null. Constant time after the first
/// lookup of a class.
VORNTYPE_EXPORT t_SMetaType* GetTypeByQObject(const QObject* object);
/// Asked first by GetTypeByQObject: answers an object's own meta type (the window library's windows
/// carry theirs), or null to let the table answer.
using t_SQObjectTypeHook = t_SMetaType* (*)(const QObject* object);
/// Installs the hook (null removes it).
VORNTYPE_EXPORT void SQTypes_SetObjectTypeHook(t_SQObjectTypeHook hook);
/// Enters `metaObject` for `type` in the object table (a later entry for the same metaobject wins);
/// ignored while the access unit is not initialised or for null arguments.
VORNTYPE_EXPORT void SQTypes_RegisterQtClass(const QMetaObject* metaObject, t_SMetaType* type);

/// Qt state the records read and write. Every function answers 0, false or null for null arguments.
namespace SQ_Access {
/// 0x200 when minimised, 0x400 when maximised.
VORNTYPE_EXPORT int WidgetState(const QWidget* widget);
/// The geometry a window has when neither minimised nor maximised; a child widget's geometry.
VORNTYPE_EXPORT QRect NormalGeometry(const QWidget* widget);
VORNTYPE_EXPORT int TabCount(const QTabBar* bar);
VORNTYPE_EXPORT bool ComboEditable(const QComboBox* combo);
/// The combo box's line edit; null when it is not editable.
VORNTYPE_EXPORT QLineEdit* ComboLineEdit(const QComboBox* combo);
/// The combo box's list of items.
VORNTYPE_EXPORT QAbstractItemView* ComboListBox(const QComboBox* combo);
/// The button at `index` in insertion order; null out of range.
VORNTYPE_EXPORT QAbstractButton* GroupButton(SQ_ButtonGroup* group, int index);
VORNTYPE_EXPORT void SetListBoxText(QListWidgetItem* item, const QString& text);
/// Start of the selected text; the cursor position when nothing is selected.
VORNTYPE_EXPORT int LineEditMinMark(const QLineEdit* edit);
/// End of the selected text; the cursor position when nothing is selected.
VORNTYPE_EXPORT int LineEditMaxMark(const QLineEdit* edit);
/// The cell-grid state of a table view or multi-line edit; null for other objects.
VORNTYPE_EXPORT SQ_TableAccess* Table(QObject* object);
} // namespace SQ_Access
