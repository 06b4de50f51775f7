// The stream managers of the Qt classes, registered on their meta types by the Qt class units. Each
// follows the manager contract: operation 1 Init, 2 Version, 3 Save, 4 Create, 5 Load, 6 Link; Save and
// Load return the bytes of the record data they handled, Link the number of references restored.
#pragma once

#include <Ondrel/s_objectstream.h>

#include <VornType/sq_params.h>

#include <QObject>

#include <initializer_list>
#include <memory>

class QPixmap;
class QWidget;
class SQ_IconSet;

// Objects and widgets.
long SQ_QObjectManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_QWidgetManager(void* object, s_ObjectStream* stream, int operation, void* param);
/// The widget a widget of the record being created is made in: that of the enclosing record, unless
/// the parameter records ask that it not be placed; null for none.
QWidget* SQ_CreationParent(s_ObjectStream* stream, void* param);
/// Moves past the QWidget part of the record being read when that part has neither layout nor
/// children, reading only what the file holds, so nothing is reported; false otherwise (the position
/// is then anywhere in the record). A class record reads its own part early this way.
bool SQ_SkipPlainWidgetPart(s_ObjectStream* stream);
/// Layouts keep no data of their own: every operation answers 0.
long SQ_LayoutManager(void* object, s_ObjectStream* stream, int operation, void* param);


// Value classes.
long SQ_BrushManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_ImageManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_PixmapManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_IconSetManager(void* object, s_ObjectStream* stream, int operation, void* param);

/// A pixmap as a record of QPixmap: a null pixmap gives a record without data.
long SQ_WritePixmap(s_ObjectStream* stream, const QPixmap& pixmap);
/// Reads a record of QPixmap; `pixmap` stays empty when the record held none.
long SQ_ReadPixmap(s_ObjectStream* stream, std::unique_ptr<QPixmap>& pixmap);
/// An icon set as a record of QIconSet; null gives a record without data.
long SQ_WriteIconSet(s_ObjectStream* stream, const SQ_IconSet* iconSet);
long SQ_ReadIconSet(s_ObjectStream* stream, std::unique_ptr<SQ_IconSet>& iconSet);

/// The usual shape of a class's manager: the inherited record first, then, for Save and Load, the
/// class's own part. A part is handled only when the object is a T (a record read into an object of
/// another class then has a size the stream refuses).
template <class T, class Save, class Load>
long SQ_DerivedRecord(t_SMetaType* type, void* object, s_ObjectStream* stream, int operation, void* param, Save save,
                      Load load) {
    const long inherited = s_ObjectStream::CallInheritedManager(type, object, stream, operation, param);
    if (!object || (operation != Ondrel_smSave && operation != Ondrel_smLoad)) return inherited;
    T* const target = qobject_cast<T*>(static_cast<QObject*>(object));
    if (!target) return inherited;
    return inherited + (operation == Ondrel_smSave ? save(target, stream) : load(target, stream));
}

// Buttons.
long SQ_ButtonManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_CheckBoxManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_PushButtonManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_RadioButtonManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_ToolButtonManager(void* object, s_ObjectStream* stream, int operation, void* param);

// Frames and the classes that the older toolkit derived from its frame.
long SQ_FrameManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_LabelManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_ProgressBarManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_SpinBoxManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_SplitterManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_WidgetStackManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_HBoxManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_GroupBoxManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_ButtonGroupManager(void* object, s_ObjectStream* stream, int operation, void* param);

/// Calls the inherited manager with a QWidget parameter record (values in field order) chained in
/// front of `param`, so that record wins over any further down.
long SQ_InheritedWithWidgetParams(t_SMetaType* type, void* object, s_ObjectStream* stream, int operation, void* param,
                                  bool noLayout, bool noChildWidgets, bool noOtherChildren, bool reparent);

// Widgets the older toolkit derived from its widget directly.
long SQ_ComboBoxManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_LineEditManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_ScrollBarManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_SliderManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_MainWindowManager(void* object, s_ObjectStream* stream, int operation, void* param);

/// A class's own children list: every child but Qt's internal ones and those in `kept` is saved.
long SQ_WriteOwnChildren(s_ObjectStream* stream, QObject* owner, std::initializer_list<const QObject*> kept = {});
/// Deletes the children such a list brings back (never internal ones nor those in `kept`), then reads
/// the list: objects that are not widgets join `owner`, widgets have placed themselves.
long SQ_ReadOwnChildren(s_ObjectStream* stream, QObject* owner, std::initializer_list<const QObject*> kept = {});

// Table views and the multi-line editor.
long SQ_TableViewManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_MultiLineEditManager(void* object, s_ObjectStream* stream, int operation, void* param);

// Dialogs and tabs.
long SQ_FileDialogManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_MessageBoxManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_TabBarManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_TabWidgetManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_TabDialogManager(void* object, s_ObjectStream* stream, int operation, void* param);

/// SQ_DerivedRecord with the class's own QWidget parameter record (NoLayout, NoChildWidgets,
/// NoOtherChildren, Reparent) chained in front of `param`; the saved visibility the loader reports
/// reaches a record further down the chain too.
template <class T, class Save, class Load>
long SQ_DerivedRecordWith(t_SMetaType* type, void* object, s_ObjectStream* stream, int operation, void* param,
                          const bool (&values)[4], Save save, Load load) {
    t_QWidgetParams own = SQ_WidgetParams(param, values[0], values[1], values[2], values[3]);
    const long result = SQ_DerivedRecord<T>(type, object, stream, operation, &own, save, load);
    if (t_QWidgetParams* const outer = SQ_FindWidgetParams(param)) outer->Visible = own.Visible;
    return result;
}

// Menus.
long SQ_MenuBarManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_PopupMenuManager(void* object, s_ObjectStream* stream, int operation, void* param);

// Scroll views.
long SQ_ScrollViewManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_ListBoxManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_TextViewManager(void* object, s_ObjectStream* stream, int operation, void* param);

// List views and headers.
long SQ_ListViewManager(void* object, s_ObjectStream* stream, int operation, void* param);
long SQ_HeaderManager(void* object, s_ObjectStream* stream, int operation, void* param);
