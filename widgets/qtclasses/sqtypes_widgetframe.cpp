/*
 * Defines the meta types of frames and the widgets built on them (labels, menus, scroll views with
 * their list and text views, spin boxes, splitters, tables, widget stacks and boxes) and registers
 * them on start-up. Initialization starts the image, extended-classes, button and extended-widget
 * units. It then registers every type, each after its base within this file, and attaches
 * object-stream managers. Finalization undoes the four starts in reverse order. The
 * extended-widget unit starts this one as well, so the two units each start the other.
 */
#include <VornType/sqtypes_widgetframe.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_hbox.h>
#include <VornType/sq_listbox.h>
#include <VornType/sq_listview.h>
#include <VornType/sq_menubar.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_multilineedit.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/sq_scrollview.h>
#include <VornType/sq_tableview.h>
#include <VornType/sq_textview.h>
#include <VornType/sqtypes_classesex.h>
#include <VornType/sqtypes_images.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetbutton.h>
#include <VornType/sqtypes_widgetex.h>

#include <QAbstractScrollArea>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>

namespace {

// Start and finish state shared by both functions of this unit.
constinit t_UnitState unit;

} // namespace

// The base chain runs QWidget, QFrame, QScrollView, then QTextView for QTextBrowser;
// QMultiLineEdit sits on QTableView and QVBox on QHBox. Types defined with the child macro get a
// second function, SQ_NewWidgetIn, in place of a deleter; QTableView alone has no creation
// function and SQ_DeleteNothing.
SQTYPES_DEFINE_CHILD_METATYPE(QFrame, &SMetaType_QWidget, &SQ_NewWidget<QFrame>, &SQ_NewWidgetIn<QFrame>)
SQTYPES_DEFINE_CHILD_METATYPE(QLabel, &SMetaType_QFrame, &SQ_NewWidgetIn<QLabel>, &SQ_NewWidgetIn<QLabel>)
SQTYPES_DEFINE_METATYPE(QMenuBar, &SMetaType_QFrame, &SQ_NewWidget<SQ_MenuBar>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QPopupMenu, &SMetaType_QFrame, &SQ_NewWidget<SQ_PopupMenu>, &SQ_DeleteObject)
SQTYPES_DEFINE_CHILD_METATYPE(QProgressBar, &SMetaType_QFrame, &SQ_NewWidget<QProgressBar>,
                              &SQ_NewWidgetIn<QProgressBar>)
SQTYPES_DEFINE_METATYPE(QScrollView, &SMetaType_QFrame, &SQ_NewWidget<SQ_ScrollView>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QListBox, &SMetaType_QScrollView, &SQ_NewWidget<SQ_ListBox>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QListView, &SMetaType_QScrollView, &SQ_NewWidget<SQ_ListView>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QTextView, &SMetaType_QScrollView, &SQ_NewWidget<SQ_TextView>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QTextBrowser, &SMetaType_QTextView, &SQ_NewWidget<QTextBrowser>, &SQ_DeleteObject)
SQTYPES_DEFINE_CHILD_METATYPE(QSpinBox, &SMetaType_QFrame, &SQ_NewWidget<QSpinBox>, &SQ_NewWidgetIn<QSpinBox>)
SQTYPES_DEFINE_METATYPE(QSplitter, &SMetaType_QFrame, &SQ_NewWidget<QSplitter>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QTableView, &SMetaType_QFrame, nullptr, &SQ_DeleteNothing)
SQTYPES_DEFINE_METATYPE(QMultiLineEdit, &SMetaType_QTableView, &SQ_NewWidget<SQ_MultiLineEdit>,
                        &SQ_DeleteObject)
SQTYPES_DEFINE_CHILD_METATYPE(QWidgetStack, &SMetaType_QFrame, &SQ_NewWidget<QStackedWidget>,
                              &SQ_NewWidgetIn<QStackedWidget>)
SQTYPES_DEFINE_CHILD_METATYPE(QHBox, &SMetaType_QFrame, &SQ_NewWidget<SQ_HBox>, &SQ_NewWidgetIn<SQ_HBox>)
SQTYPES_DEFINE_CHILD_METATYPE(QVBox, &SMetaType_QHBox, &SQ_NewWidget<SQ_VBox>, &SQ_NewWidgetIn<SQ_VBox>)

void SQTypes_WidgetFrame::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Images::i_Initialization();
        SQTypes_ClassesEx::i_Initialization();
        SQTypes_WidgetButton::i_Initialization();
        // This unit never starts SQTypes_Widget itself; the extended-widget unit started here
        // does.
        SQTypes_WidgetEx::i_Initialization();
        // Registration order puts each type after its base: QFrame first, QScrollView before its
        // list and text views, QTextView before QTextBrowser, QTableView before QMultiLineEdit,
        // QHBox before QVBox.
        SQ_RegisterType(SMetaType_QFrame(), {&QFrame::staticMetaObject});
        SQ_RegisterType(SMetaType_QLabel(), {&QLabel::staticMetaObject});
        SQ_RegisterType(SMetaType_QMenuBar(), {&SQ_MenuBar::staticMetaObject});
        SQ_RegisterType(SMetaType_QPopupMenu(), {&SQ_PopupMenu::staticMetaObject});
        SQ_RegisterType(SMetaType_QProgressBar(), {&QProgressBar::staticMetaObject});
        // QScrollView is the only type here registered with two meta objects, its wrapper's and
        // QAbstractScrollArea's.
        SQ_RegisterType(SMetaType_QScrollView(),
                        {&SQ_ScrollView::staticMetaObject, &QAbstractScrollArea::staticMetaObject});
        SQ_RegisterType(SMetaType_QListBox(), {&SQ_ListBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QListView(), {&SQ_ListView::staticMetaObject});
        SQ_RegisterType(SMetaType_QTextView(), {&SQ_TextView::staticMetaObject});
        SQ_RegisterType(SMetaType_QTextBrowser(), {&QTextBrowser::staticMetaObject});
        SQ_RegisterType(SMetaType_QSpinBox(), {&QSpinBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QSplitter(), {&QSplitter::staticMetaObject});
        // QTableView is registered with the meta object of SQ_TableView though it defines no
        // creation function.
        SQ_RegisterType(SMetaType_QTableView(), {&SQ_TableView::staticMetaObject});
        SQ_RegisterType(SMetaType_QMultiLineEdit(), {&SQ_MultiLineEdit::staticMetaObject});
        SQ_RegisterType(SMetaType_QWidgetStack(), {&QStackedWidget::staticMetaObject});
        SQ_RegisterType(SMetaType_QHBox(), {&SQ_HBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QVBox(), {&SQ_VBox::staticMetaObject});
        // QTextBrowser and QVBox get no manager of their own; every other type in this file gets
        // exactly one.
        s_ObjectStream::RegisterManager(SMetaType_QFrame(), &SQ_FrameManager);
        s_ObjectStream::RegisterManager(SMetaType_QLabel(), &SQ_LabelManager);
        s_ObjectStream::RegisterManager(SMetaType_QProgressBar(), &SQ_ProgressBarManager);
        s_ObjectStream::RegisterManager(SMetaType_QSpinBox(), &SQ_SpinBoxManager);
        s_ObjectStream::RegisterManager(SMetaType_QSplitter(), &SQ_SplitterManager);
        s_ObjectStream::RegisterManager(SMetaType_QWidgetStack(), &SQ_WidgetStackManager);
        s_ObjectStream::RegisterManager(SMetaType_QHBox(), &SQ_HBoxManager);
        s_ObjectStream::RegisterManager(SMetaType_QTableView(), &SQ_TableViewManager);
        s_ObjectStream::RegisterManager(SMetaType_QMenuBar(), &SQ_MenuBarManager);
        s_ObjectStream::RegisterManager(SMetaType_QScrollView(), &SQ_ScrollViewManager);
        s_ObjectStream::RegisterManager(SMetaType_QListBox(), &SQ_ListBoxManager);
        s_ObjectStream::RegisterManager(SMetaType_QTextView(), &SQ_TextViewManager);
        s_ObjectStream::RegisterManager(SMetaType_QListView(), &SQ_ListViewManager);
        s_ObjectStream::RegisterManager(SMetaType_QPopupMenu(), &SQ_PopupMenuManager);
        s_ObjectStream::RegisterManager(SMetaType_QMultiLineEdit(), &SQ_MultiLineEditManager);
    });
}

void SQTypes_WidgetFrame::i_Finalization() {
    // Undoes the four starts of i_Initialization in reverse order; nothing registered above is
    // removed.
    unit.Finalize([] {
        SQTypes_WidgetEx::i_Finalization();
        SQTypes_WidgetButton::i_Finalization();
        SQTypes_ClassesEx::i_Finalization();
        SQTypes_Images::i_Finalization();
    });
}
