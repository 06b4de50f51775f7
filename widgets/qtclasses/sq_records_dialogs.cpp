// The records of the file dialog and the message box. Loading never shows a dialog: its visibility
// is the one saved.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <VornType/sqtypes_widgetdialog.h>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>

namespace {

// Flag arrays follow the order SQ_DerivedRecordWith takes them in. Here every entry is true,
// unlike messageBox below.
constexpr bool allReplaced[4] = {true, true, true, true};
// The box's own labels, buttons and layout are Qt's; what it holds besides is written and replaced.
constexpr bool messageBox[4] = {false, false, true, true};

// Only the first name filter and the first selected file are kept. The file mode is written as Qt
// 6's own number.
long SaveFileDialog(QFileDialog* dialog, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteText(stream, dialog->directory().absolutePath());
    bytes += SQ_Record::WriteText(stream, dialog->nameFilters().value(0));
    bytes += SQ_Record::WriteInt(stream, dialog->filter() & QDir::AllDirs ? 1 : 0);
    bytes += SQ_Record::WriteText(stream, dialog->selectedFiles().value(0));
    return bytes + SQ_Record::WriteInt(stream, int(dialog->fileMode()));
}

// All five fields are read before any is applied. An empty filter or selection leaves the dialog's
// own, and a mode outside AnyFile..ExistingFiles, such as 7, is ignored.
long LoadFileDialog(QFileDialog* dialog, s_ObjectStream* stream) {
    QString path, filter, selected;
    long bytes = SQ_Record::ReadText(stream, path);
    bytes += SQ_Record::ReadText(stream, filter);
    bool allDirs = false;
    bytes += SQ_Record::ReadBool(stream, allDirs);
    bytes += SQ_Record::ReadText(stream, selected);
    int mode = 0;
    bytes += SQ_Record::ReadInt(stream, mode);
    dialog->setDirectory(path);
    if (!filter.isEmpty()) dialog->setNameFilter(filter);
    // Only the AllDirs bit changes; the dialog's other filter bits stay.
    dialog->setFilter(allDirs ? dialog->filter() | QDir::AllDirs : dialog->filter() & ~QDir::AllDirs);
    if (mode >= QFileDialog::AnyFile && mode <= QFileDialog::ExistingFiles) dialog->setFileMode(QFileDialog::FileMode(mode));
    if (!selected.isEmpty()) dialog->selectFile(selected);
    return bytes;
}

long SaveMessageBox(QMessageBox* box, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteText(stream, box->text());
    const int icon = int(box->icon());
    // A pixmap is written only with NoIcon (0). The second word tells the loader whether one
    // follows.
    const bool pixmap = icon == 0 && !box->iconPixmap().isNull();
    bytes += SQ_Record::WriteInts(stream, {icon, pixmap ? 1 : 0});
    return pixmap ? bytes + SQ_WritePixmap(stream, box->iconPixmap()) : bytes;
}

long LoadMessageBox(QMessageBox* box, s_ObjectStream* stream) {
    QString text;
    long bytes = SQ_Record::ReadText(stream, text);
    int w[2] = {};
    bytes += SQ_Record::ReadInts(stream, w, 2);
    std::unique_ptr<QPixmap> pixmap;
    // Must mirror the save: a pixmap record is present only when the flag word is exactly 1.
    if (w[1] == 1) bytes += SQ_ReadPixmap(stream, pixmap);
    box->setText(text);
    // A standard icon from 1 to Question takes precedence; the pixmap is used only otherwise.
    if (w[0] > 0 && w[0] <= QMessageBox::Question)
        box->setIcon(QMessageBox::Icon(w[0]));
    else if (pixmap)
        box->setIconPixmap(*pixmap);
    return bytes;
}

} // namespace

long SQ_FileDialogManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecordWith<QFileDialog>(SMetaType_QFileDialog(), object, stream, operation, param, allReplaced,
                                             &SaveFileDialog, &LoadFileDialog);
}

long SQ_MessageBoxManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecordWith<QMessageBox>(SMetaType_QMessageBox(), object, stream, operation, param, messageBox,
                                             &SaveMessageBox, &LoadMessageBox);
}
