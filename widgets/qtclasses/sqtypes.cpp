/*
 * Starts and stops the kernel and every Qt class unit as one step, each time through a file-local
 * unit state that runs the work in a lambda. Initialisation starts the kernel first, so the later
 * units can register meta types and stream managers. Finalisation runs the same list backwards, so
 * each unit stops before the units it was built on.
 */
#include <VornType/sqtypes.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <VornType/sqtypes_classes.h>
#include <VornType/sqtypes_classesex.h>
#include <VornType/sqtypes_images.h>
#include <VornType/sqtypes_layout.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetbutton.h>
#include <VornType/sqtypes_widgetdialog.h>
#include <VornType/sqtypes_widgetex.h>
#include <VornType/sqtypes_widgetframe.h>
#include <VornType/sqtypes_widgetframegroup.h>
#include <VornType/sqtypes_widgetmainwindow.h>

namespace {
constinit t_UnitState unit;
}

void SQTypes::i_Initialization() {
    unit.Initialize([] {
        // Several units also start their own dependencies, so some of these calls reach a unit
        // that an earlier line has already started.
        Ondrel::i_Initialization();
        SQTypes_Classes::i_Initialization();
        SQTypes_Images::i_Initialization();
        SQTypes_Widget::i_Initialization();
        SQTypes_ClassesEx::i_Initialization();
        SQTypes_Layout::i_Initialization();
        SQTypes_WidgetButton::i_Initialization();
        SQTypes_WidgetDialog::i_Initialization();
        SQTypes_WidgetEx::i_Initialization();
        SQTypes_WidgetFrame::i_Initialization();
        SQTypes_WidgetFrameGroup::i_Initialization();
        SQTypes_WidgetMainWindow::i_Initialization();
    });
}

void SQTypes::i_Finalization() {
    unit.Finalize([] {
        SQTypes_WidgetMainWindow::i_Finalization();
        SQTypes_WidgetFrameGroup::i_Finalization();
        SQTypes_WidgetFrame::i_Finalization();
        SQTypes_WidgetEx::i_Finalization();
        SQTypes_WidgetDialog::i_Finalization();
        SQTypes_WidgetButton::i_Finalization();
        SQTypes_Layout::i_Finalization();
        SQTypes_ClassesEx::i_Finalization();
        SQTypes_Widget::i_Finalization();
        SQTypes_Images::i_Finalization();
        SQTypes_Classes::i_Finalization();
        // The kernel stops last, mirroring its first place in initialisation.
        Ondrel::i_Finalization();
    });
}
