/*
 * Defines the meta types of the dialog widgets, each with its base meta type and creation
 * function, and registers them when the unit starts. Initialization first starts the image,
 * button, extended-widget and frame units. It then registers every type with its Qt meta object
 * and attaches object-stream managers to three of them. Finalization undoes those unit starts in
 * reverse order and leaves the registrations alone.
 */
#include <VornType/sqtypes_widgetdialog.h>

#include "sq_records_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_tabdialog.h>
#include <VornType/sqtypes_images.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetbutton.h>
#include <VornType/sqtypes_widgetex.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QWizard>

namespace {

// Start and finish state shared by i_Initialization and i_Finalization below; both hand their work
// to it as a lambda.
constinit t_UnitState unit;

// The dialog must stay an ordinary widget with children, never the desktop's own dialog.
void* NewFileDialog(void*) {
    // Qt widgets cannot be built before the application object exists, so without one no dialog is
    // made and null goes back to the caller.
    if (!SQ_HasApplication()) return nullptr;
    auto* const dialog = new QFileDialog();
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return SQ_Adopt(dialog);
}

} // namespace

// QColorDialog and QFontDialog get no creation function and SQ_DeleteNothing; QFileDialog,
// QMessageBox, QTabDialog and QWizard derive from the QDialog meta type defined first.
SQTYPES_DEFINE_METATYPE(QDialog, &SMetaType_QWidget, &SQ_NewWidget<QDialog>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QColorDialog, &SMetaType_QWidget, nullptr, &SQ_DeleteNothing)
SQTYPES_DEFINE_METATYPE(QFileDialog, &SMetaType_QDialog, &NewFileDialog, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QFontDialog, &SMetaType_QWidget, nullptr, &SQ_DeleteNothing)
SQTYPES_DEFINE_METATYPE(QMessageBox, &SMetaType_QDialog, &SQ_NewWidget<QMessageBox>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QTabDialog, &SMetaType_QDialog, &SQ_NewWidget<SQ_TabDialog>, &SQ_DeleteObject)
SQTYPES_DEFINE_METATYPE(QWizard, &SMetaType_QDialog, &SQ_NewWidget<QWizard>, &SQ_DeleteObject)

void SQTypes_WidgetDialog::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Images::i_Initialization();
        SQTypes_WidgetButton::i_Initialization();
        SQTypes_WidgetEx::i_Initialization();
        SQTypes_WidgetFrame::i_Initialization();
        SQ_RegisterType(SMetaType_QDialog(), {&QDialog::staticMetaObject});
        SQ_RegisterType(SMetaType_QColorDialog(), {&QColorDialog::staticMetaObject});
        SQ_RegisterType(SMetaType_QFileDialog(), {&QFileDialog::staticMetaObject});
        SQ_RegisterType(SMetaType_QFontDialog(), {&QFontDialog::staticMetaObject});
        SQ_RegisterType(SMetaType_QMessageBox(), {&QMessageBox::staticMetaObject});
        SQ_RegisterType(SMetaType_QTabDialog(), {&SQ_TabDialog::staticMetaObject});
        SQ_RegisterType(SMetaType_QWizard(), {&QWizard::staticMetaObject});
        // Only the file dialog, message box and tab dialog get managers; QDialog, QColorDialog,
        // QFontDialog and QWizard have none here.
        s_ObjectStream::RegisterManager(SMetaType_QFileDialog(), &SQ_FileDialogManager);
        s_ObjectStream::RegisterManager(SMetaType_QMessageBox(), &SQ_MessageBoxManager);
        s_ObjectStream::RegisterManager(SMetaType_QTabDialog(), &SQ_TabDialogManager);
    });
}

void SQTypes_WidgetDialog::i_Finalization() {
    unit.Finalize([] {
        SQTypes_WidgetFrame::i_Finalization();
        SQTypes_WidgetEx::i_Finalization();
        SQTypes_WidgetButton::i_Finalization();
        SQTypes_Images::i_Finalization();
    });
}
