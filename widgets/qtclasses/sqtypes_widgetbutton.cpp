/*
 * Defines the button meta types: QButton sits under QWidget, and the check box, push, radio and
 * tool buttons sit under QButton. Each type can be built with or without a parent. Starting the
 * unit starts Images and Widget, registers the five types with their meta-objects and gives each
 * type its own stream manager. Stopping the unit finalises Widget and Images in reverse order.
 */
#include <VornType/sqtypes_widgetbutton.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_button.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_images.h>
#include <VornType/sqtypes_widget.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

constinit t_UnitState unit;

// Radio buttons are exclusive only inside a button group.
void* NewRadioButtonIn(void* parent) {
    // With no application, no widget is built and null is returned.
    if (!SQ_HasApplication()) return nullptr;
    auto* const button = new QRadioButton(static_cast<QWidget*>(parent));
    // With auto-exclusivity off, checking one radio button no longer unchecks the other radio
    // buttons in the same parent.
    button->setAutoExclusive(false);
    return SQ_Adopt(button);
}

void* NewRadioButton(void*) {
    // The parentless constructor calls the parented one with a null parent, so both get the same
    // setup.
    return NewRadioButtonIn(nullptr);
}

} // namespace

SQTYPES_DEFINE_CHILD_METATYPE(QButton, &SMetaType_QWidget, &SQ_NewWidget<SQ_Button>,
                              &SQ_NewWidgetIn<SQ_Button>)
SQTYPES_DEFINE_CHILD_METATYPE(QCheckBox, &SMetaType_QButton, &SQ_NewWidget<QCheckBox>,
                              &SQ_NewWidgetIn<QCheckBox>)
SQTYPES_DEFINE_CHILD_METATYPE(QPushButton, &SMetaType_QButton, &SQ_NewWidget<QPushButton>,
                              &SQ_NewWidgetIn<QPushButton>)
SQTYPES_DEFINE_CHILD_METATYPE(QRadioButton, &SMetaType_QButton, &NewRadioButton, &NewRadioButtonIn)
SQTYPES_DEFINE_CHILD_METATYPE(QToolButton, &SMetaType_QButton, &SQ_NewWidget<QToolButton>,
                              &SQ_NewWidgetIn<QToolButton>)

void SQTypes_WidgetButton::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Images::i_Initialization();
        SQTypes_Widget::i_Initialization();
        SQ_RegisterType(SMetaType_QButton(),
                        {&SQ_Button::staticMetaObject, &QAbstractButton::staticMetaObject});
        SQ_RegisterType(SMetaType_QCheckBox(), {&QCheckBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QPushButton(), {&QPushButton::staticMetaObject});
        SQ_RegisterType(SMetaType_QRadioButton(), {&QRadioButton::staticMetaObject});
        SQ_RegisterType(SMetaType_QToolButton(), {&QToolButton::staticMetaObject});
        // Each of the five types is given its own manager.
        s_ObjectStream::RegisterManager(SMetaType_QButton(), &SQ_ButtonManager);
        s_ObjectStream::RegisterManager(SMetaType_QCheckBox(), &SQ_CheckBoxManager);
        s_ObjectStream::RegisterManager(SMetaType_QPushButton(), &SQ_PushButtonManager);
        s_ObjectStream::RegisterManager(SMetaType_QRadioButton(), &SQ_RadioButtonManager);
        s_ObjectStream::RegisterManager(SMetaType_QToolButton(), &SQ_ToolButtonManager);
    });
}

void SQTypes_WidgetButton::i_Finalization() {
    unit.Finalize([] {
        SQTypes_Widget::i_Finalization();
        SQTypes_Images::i_Finalization();
    });
}
