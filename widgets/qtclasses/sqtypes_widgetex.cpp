/*
 * Defines the meta types of combo boxes, headers, line edits, scroll bars, sliders, status and tab
 * bars, tab widgets and the QTab value, and registers them on start-up. Initialization starts the
 * image, extended-classes, widget and frame units before registering anything. It then registers
 * each type and attaches managers to most of them. Finalization undoes those four starts in
 * reverse order.
 */
#include <VornType/sqtypes_widgetex.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_access.h>
#include <VornType/sq_header.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_tab.h>
#include <VornType/sqtypes_classesex.h>
#include <VornType/sqtypes_images.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Start and finish state shared by both functions of this unit.
constinit t_UnitState unit;

} // namespace

// Line edits, scroll bars and sliders use the child form of the macro, given SQ_NewWidgetIn twice
// where the others give a deleter. QTab, at the end, is a value type under SMetaType_Qt with value
// creation and deletion rather than a widget.
SQTYPES_DEFINE_METATYPE(QComboBox, &SMetaType_QWidget, &SQ_NewWidget<QComboBox>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QHeader, &SMetaType_QWidget, &SQ_NewWidget<SQ_Header>, &SQ_DeleteObject)
SQTYPES_DEFINE_CHILD_METATYPE(QLineEdit, &SMetaType_QWidget, &SQ_NewWidgetIn<QLineEdit>,
                              &SQ_NewWidgetIn<QLineEdit>)
SQTYPES_DEFINE_CHILD_METATYPE(QScrollBar, &SMetaType_QWidget, &SQ_NewWidgetIn<QScrollBar>,
                              &SQ_NewWidgetIn<QScrollBar>)
SQTYPES_DEFINE_CHILD_METATYPE(QSlider, &SMetaType_QWidget, &SQ_NewWidgetIn<QSlider>, &SQ_NewWidgetIn<QSlider>)
SQTYPES_DEFINE_METATYPE(QStatusBar, &SMetaType_QWidget, &SQ_NewWidget<QStatusBar>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QTabBar, &SMetaType_QWidget, &SQ_NewWidget<QTabBar>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QTabWidget, &SMetaType_QWidget, &SQ_NewWidget<QTabWidget>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QTab, &SMetaType_Qt, &SQ_NewValue<SQ_Tab>, &SQ_DeleteValue<SQ_Tab>)

void SQTypes_WidgetEx::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Images::i_Initialization();
        SQTypes_ClassesEx::i_Initialization();
        SQTypes_Widget::i_Initialization();
        // SQTypes_WidgetFrame::i_Initialization starts this unit too, so each of the two starts
        // the other.
        SQTypes_WidgetFrame::i_Initialization();
        SQ_RegisterType(SMetaType_QComboBox(), {&QComboBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QHeader(), {&SQ_Header::staticMetaObject});
        SQ_RegisterType(SMetaType_QLineEdit(), {&QLineEdit::staticMetaObject});
        SQ_RegisterType(SMetaType_QScrollBar(), {&QScrollBar::staticMetaObject});
        SQ_RegisterType(SMetaType_QSlider(), {&QSlider::staticMetaObject});
        SQ_RegisterType(SMetaType_QStatusBar(), {&QStatusBar::staticMetaObject});
        SQ_RegisterType(SMetaType_QTabBar(), {&QTabBar::staticMetaObject});
        SQ_RegisterType(SMetaType_QTabWidget(), {&QTabWidget::staticMetaObject});
        // QTab is the one type here registered without a meta object list.
        SQ_RegisterType(SMetaType_QTab());
        // QStatusBar and QTab are the two types left without a manager.
        s_ObjectStream::RegisterManager(SMetaType_QComboBox(), &SQ_ComboBoxManager);
        s_ObjectStream::RegisterManager(SMetaType_QLineEdit(), &SQ_LineEditManager);
        s_ObjectStream::RegisterManager(SMetaType_QScrollBar(), &SQ_ScrollBarManager);
        s_ObjectStream::RegisterManager(SMetaType_QSlider(), &SQ_SliderManager);
        s_ObjectStream::RegisterManager(SMetaType_QTabBar(), &SQ_TabBarManager);
        s_ObjectStream::RegisterManager(SMetaType_QHeader(), &SQ_HeaderManager);
        s_ObjectStream::RegisterManager(SMetaType_QTabWidget(), &SQ_TabWidgetManager);
    });
}

void SQTypes_WidgetEx::i_Finalization() {
    unit.Finalize([] {
        SQTypes_WidgetFrame::i_Finalization();
        SQTypes_Widget::i_Finalization();
        SQTypes_ClassesEx::i_Finalization();
        SQTypes_Images::i_Finalization();
    });
}
