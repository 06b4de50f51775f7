// The records of the buttons: the QButton part on any Qt button, then each kind's own state.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <VornType/sq_iconset.h>
#include <VornType/sq_qt2.h>
#include <VornType/sqtypes_widgetbutton.h>

#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVariant>

namespace {

// Writes the text, then the pixmap kept in the sq2_pixmap property (an empty one when absent).
// Three words follow: the shortcut as an older accelerator word, the sq2_autoResize property (0
// when absent) and the auto-repeat flag. LoadButton reads the same order.
long SaveButton(QAbstractButton* button, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteText(stream, button->text());
    bytes += SQ_WritePixmap(stream, SQ_Record::Dynamic(button, "sq2_pixmap").value<QPixmap>());
    return bytes + SQ_Record::WriteInts(stream, {SQ_KeyToQt2(button->shortcut()),
                                                 SQ_Record::Dynamic(button, "sq2_autoResize").toInt(),
                                                 button->autoRepeat() ? 1 : 0});
}

// Reads the whole record before touching the button. The pixmap is kept as sq2_pixmap so that a
// later save writes it back, and it is also set as the icon so that it shows.
long LoadButton(QAbstractButton* button, s_ObjectStream* stream) {
    QString text;
    long bytes = SQ_Record::ReadText(stream, text);
    std::unique_ptr<QPixmap> pixmap;
    bytes += SQ_ReadPixmap(stream, pixmap);
    int words[3] = {};
    bytes += SQ_Record::ReadInts(stream, words, 3);
    button->setText(text);
    if (pixmap) {
        button->setProperty("sq2_pixmap", *pixmap);
        button->setIcon(QIcon(*pixmap));
    }
    const QKeySequence shortcut = SQ_KeyFromQt2(words[0]);
    if (button->shortcut() != shortcut) button->setShortcut(shortcut);
    // Normalised to 0 or 1. With the default fallback of 0, a button without auto-resize gets no
    // property.
    SQ_Record::StoreProperty(button, "sq2_autoResize", words[1] != 0 ? 1 : 0);
    button->setAutoRepeat(words[2] != 0);
    return bytes;
}

// Words: Qt's check state (0 unchecked, 1 partial, 2 checked), then 2 for tristate or 1 otherwise,
// then the checked flag.
long SaveCheckBox(QCheckBox* box, s_ObjectStream* stream) {
    return SQ_Record::WriteInts(stream, {int(box->checkState()), box->isTristate() ? 2 : 1, box->isChecked() ? 1 : 0});
}

// A state word of 1 sets partial checking and ignores the checked flag, so {1, 2, 0} gives a
// tristate, partially checked box. A tristate word other than 2 leaves the box's tristate setting
// as it was.
long LoadCheckBox(QCheckBox* box, s_ObjectStream* stream) {
    int words[3] = {};
    const long bytes = SQ_Record::ReadInts(stream, words, 3);
    if (words[1] == 2) box->setTristate(true);
    if (words[0] == 1)
        box->setCheckState(Qt::PartiallyChecked);
    else
        box->setChecked(words[2] != 0);
    return bytes;
}

long SavePushButton(QPushButton* button, s_ObjectStream* stream) {
    return SQ_Record::WriteInts(stream, {button->isChecked() ? 1 : 0, button->isCheckable() ? 1 : 0});
}

// Checkable is set before checked, because Qt ignores setChecked on a button that is not
// checkable. The words are read in the order checked, checkable.
long LoadPushButton(QPushButton* button, s_ObjectStream* stream) {
    int words[2] = {};
    const long bytes = SQ_Record::ReadInts(stream, words, 2);
    button->setCheckable(words[1] != 0);
    button->setChecked(words[0] != 0);
    return bytes;
}

long SaveRadioButton(QRadioButton* button, s_ObjectStream* stream) {
    return SQ_Record::WriteInt(stream, button->isChecked() ? 1 : 0);
}

long LoadRadioButton(QRadioButton* button, s_ObjectStream* stream) {
    bool checked = false;
    const long bytes = SQ_Record::ReadBool(stream, checked);
    button->setChecked(checked);
    return bytes;
}

// Saved as a flag. Icon widths of 32 or more count as big and load back as 32 by 32; anything
// smaller loads as 16 by 16, so a 24-pixel icon returns as 16.
constexpr int bigPixmapSide = 32;

// The text label is the button's tip; its text stays that of the QButton part.
long SaveToolButton(QToolButton* button, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteText(stream, button->toolTip());
    bytes += SQ_Record::WriteInts(stream, {button->iconSize().width() >= bigPixmapSide ? 1 : 0,
                                           button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? 1 : 0,
                                           button->isChecked() ? 1 : 0, button->isCheckable() ? 1 : 0});
    const QIcon icon = button->icon();
    const SQ_IconSet set(icon);
    // A null icon writes the icon-set record with no set.
    return bytes + SQ_WriteIconSet(stream, icon.isNull() ? nullptr : &set);
}

// The toggle flag goes first: a button that is not yet a toggle button cannot be on.
long LoadToolButton(QToolButton* button, s_ObjectStream* stream) {
    QString label;
    long bytes = SQ_Record::ReadText(stream, label);
    int words[4] = {};
    bytes += SQ_Record::ReadInts(stream, words, 4);
    std::unique_ptr<SQ_IconSet> set;
    bytes += SQ_ReadIconSet(stream, set);
    button->setToolTip(label);
    const int side = words[0] ? bigPixmapSide : 16;
    button->setIconSize(QSize(side, side));
    // Only text-under-icon survives. Any other Qt 6 style saves as 0 and loads as icon-only.
    button->setToolButtonStyle(words[1] ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    button->setCheckable(words[3] != 0);
    button->setChecked(words[2] != 0);
    // Without a loaded set, the button's current icon stays.
    if (set) button->setIcon(set->icon());
    return bytes;
}

} // namespace

// Each manager below passes its meta type and this file's save and load pair to SQ_DerivedRecord,
// with the object, stream, operation and param unchanged.
long SQ_ButtonManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QAbstractButton>(SMetaType_QButton(), object, stream, operation, param, &SaveButton,
                                             &LoadButton);
}

long SQ_CheckBoxManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QCheckBox>(SMetaType_QCheckBox(), object, stream, operation, param, &SaveCheckBox,
                                       &LoadCheckBox);
}

long SQ_PushButtonManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QPushButton>(SMetaType_QPushButton(), object, stream, operation, param, &SavePushButton,
                                         &LoadPushButton);
}

long SQ_RadioButtonManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QRadioButton>(SMetaType_QRadioButton(), object, stream, operation, param,
                                          &SaveRadioButton, &LoadRadioButton);
}

long SQ_ToolButtonManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QToolButton>(SMetaType_QToolButton(), object, stream, operation, param, &SaveToolButton,
                                         &LoadToolButton);
}
