// The records of the widgets that come straight from the widget record: combo boxes, line edits,
// scroll bars, sliders and main windows; and the children lists classes write of their own.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <VornType/sq_childslist.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_params.h>
#include <VornType/sq_qt2.h>
#include <VornType/sqtypes_widgetex.h>
#include <VornType/sqtypes_widgetframe.h>
#include <VornType/sqtypes_widgetmainwindow.h>

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// Word indexes of the combo box's seven words.
enum : int { cCount, cAutoResize, cSizeLimit, cMaxCount, cPolicy, cCompletion, cCurrent };

QPixmap ItemPixmap(const QComboBox* combo, int index) {
    const QIcon icon = combo->itemIcon(index);
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QPixmap() : icon.pixmap(sizes.last());
}

long SaveComboItems(QComboBox* combo, s_ObjectStream* stream) {
    long bytes = SQ_WriteOwnChildren(stream, combo);
    bytes += SQ_Record::WriteInts(stream, {combo->count(),
                                           combo->sizeAdjustPolicy() == QComboBox::AdjustToContents ? 1 : 0,
                                           combo->maxVisibleItems(), combo->maxCount(), int(combo->insertPolicy()),
                                           combo->completer() ? 1 : 0, combo->currentIndex()});
    for (int i = 0; i < combo->count(); ++i) {
        bytes += SQ_Record::WriteText(stream, combo->itemText(i));
        bytes += SQ_WritePixmap(stream, ItemPixmap(combo, i));
    }
    return bytes;
}

void ApplyComboWords(QComboBox* combo, const int* w) {
    combo->setSizeAdjustPolicy(w[cAutoResize] ? QComboBox::AdjustToContents
                                              : QComboBox::AdjustToContentsOnFirstShow);
    combo->setMaxVisibleItems(std::max(w[cSizeLimit], 0));
    combo->setMaxCount(std::max(w[cMaxCount], 0));
    const int policy = w[cPolicy];
    combo->setInsertPolicy(policy >= 0 && policy <= QComboBox::InsertAlphabetically ? QComboBox::InsertPolicy(policy)
                                                                                     : QComboBox::NoInsert);
    if (combo->isEditable() && !w[cCompletion]) combo->setCompleter(nullptr);
}

// An item with text and picture comes back as one item.
long LoadComboItems(QComboBox* combo, s_ObjectStream* stream) {
    long bytes = SQ_ReadOwnChildren(stream, combo);
    int w[7] = {};
    bytes += SQ_Record::ReadInts(stream, w, 7);
    if (w[cCount] < 0 || w[cCount] > stream->Remaining() / (4 + Ondrel_StreamRecordHeader))
        SQ_Record::RefuseCount(stream, SMetaType_QComboBox(), combo);
    ApplyComboWords(combo, w);
    for (int i = 0; i < w[cCount]; ++i) {
        QString text;
        bytes += SQ_Record::ReadText(stream, text);
        std::unique_ptr<QPixmap> pixmap;
        bytes += SQ_ReadPixmap(stream, pixmap);
        combo->addItem(pixmap ? QIcon(*pixmap) : QIcon(), text);
    }
    combo->setCurrentIndex(w[cCurrent] < combo->count() ? w[cCurrent] : -1);
    return bytes;
}

// The editable word comes before the widget record. Create reads it without consuming it, so a combo
// box loads the same whether the reader made it or the caller gave one.
long ComboCreate(s_ObjectStream* stream) {
    if (!SQ_HasApplication()) return 0;
    const long start = stream->Position();
    bool editable = false;
    SQ_Record::ReadBool(stream, editable);
    stream->SetPosition(start);
    auto* const combo = new QComboBox();
    combo->setEditable(editable);
    return reinterpret_cast<long>(SQ_Adopt(combo));
}

long ComboOperation(QComboBox* combo, s_ObjectStream* stream, int operation, void* param) {
    long bytes = 0;
    if (operation == Ondrel_smSave) bytes += SQ_Record::WriteInt(stream, combo->isEditable() ? 1 : 0);
    if (operation == Ondrel_smLoad) {
        bool editable = false;
        bytes += SQ_Record::ReadBool(stream, editable);
        combo->setEditable(editable);
    }
    t_QWidgetParams own = SQ_WidgetParams(param, true, true, true, true);
    bytes += s_ObjectStream::CallInheritedManager(SMetaType_QComboBox(), combo, stream, operation, &own);
    if (t_QWidgetParams* const outer = SQ_FindWidgetParams(param)) outer->Visible = own.Visible;
    if (operation == Ondrel_smSave) bytes += SaveComboItems(combo, stream);
    if (operation == Ondrel_smLoad) bytes += LoadComboItems(combo, stream);
    return bytes;
}

long SaveLineEdit(QLineEdit* edit, s_ObjectStream* stream) {
    const long bytes = SQ_Record::WriteText(stream, edit->text());
    return bytes + SQ_Record::WriteInts(stream, {edit->maxLength(), edit->hasFrame() ? 1 : 0, int(edit->echoMode()),
                                                 edit->cursorPosition(), SQ_AlignmentToQt2(edit->alignment()),
                                                 edit->isModified() ? 1 : 0});
}

// The longest text an editor holds by default; a longer one is not read ahead.
constexpr int editorTextLimit = 32767;

// The editor's text, read ahead from its part of the record when what comes before it is a plain
// widget part; empty otherwise.
QString EditorTextAhead(s_ObjectStream* stream) {
    const long start = stream->Position();
    int length = -1;
    QString text;
    if (SQ_SkipPlainWidgetPart(stream) && stream->Remaining() >= 4) {
        SQ_Record::ReadInt(stream, length);
        stream->SetPosition(stream->Position() - 4);
    }
    if (length >= 0 && length <= editorTextLimit && length <= stream->Remaining() - 4)
        SQ_Record::ReadText(stream, text);
    stream->SetPosition(start);
    return text;
}

// An editor is made with its text, as code makes it: setting the text afterwards lays it out a second
// time and builds the editor's accessibility interface. The text is read again with the record.
long LineEditCreate(s_ObjectStream* stream, void* param) {
    if (!SQ_HasApplication()) return 0;
    const QString text = EditorTextAhead(stream);
    return reinterpret_cast<long>(SQ_Adopt(new QLineEdit(text, SQ_CreationParent(stream, param))));
}

long LoadLineEdit(QLineEdit* edit, s_ObjectStream* stream) {
    QString text;
    long bytes = SQ_Record::ReadText(stream, text);
    int w[6] = {};
    bytes += SQ_Record::ReadInts(stream, w, 6);
    // Each setter lays the text out again or repaints: only what differs from a new editor is set.
    if (edit->text() != text) edit->setText(text);
    const int maxLength = std::max(w[0], 0);
    if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);
    if (edit->hasFrame() != (w[1] != 0)) edit->setFrame(w[1] != 0);
    edit->setEchoMode(w[2] >= QLineEdit::Normal && w[2] <= QLineEdit::PasswordEchoOnEdit ? QLineEdit::EchoMode(w[2])
                                                                                          : QLineEdit::Normal);
    if (edit->cursorPosition() != w[3]) edit->setCursorPosition(w[3]);
    const Qt::Alignment alignment = SQ_AlignmentFromQt2(w[4]);
    if (edit->alignment() != alignment) edit->setAlignment(alignment);
    edit->setModified(w[5] != 0);
    return bytes;
}

// The range goes before the value, which it would otherwise clamp.
void ApplyRange(QAbstractSlider* slider, const int* w) {
    slider->setRange(w[1], w[2]);
    slider->setValue(w[0]);
    slider->setSingleStep(w[3]);
    slider->setPageStep(w[4]);
}

long SaveSlider(QAbstractSlider* slider, s_ObjectStream* stream) {
    return SQ_Record::WriteInts(stream, {slider->value(), slider->minimum(), slider->maximum(), slider->singleStep(),
                                         slider->pageStep()});
}

long LoadSlider(QAbstractSlider* slider, s_ObjectStream* stream) {
    int w[5] = {};
    const long bytes = SQ_Record::ReadInts(stream, w, 5);
    ApplyRange(slider, w);
    return bytes;
}

long SaveScrollBar(QScrollBar* bar, s_ObjectStream* stream) {
    const long bytes = SaveSlider(bar, stream);
    return bytes + SQ_Record::WriteInts(stream, {SQ_OrientationToQt2(bar->orientation()), bar->hasTracking() ? 1 : 0});
}

long LoadScrollBar(QScrollBar* bar, s_ObjectStream* stream) {
    int w[7] = {};
    const long bytes = SQ_Record::ReadInts(stream, w, 7);
    bar->setOrientation(SQ_OrientationFromQt2(w[5]));
    ApplyRange(bar, w);
    bar->setTracking(w[6] != 0);
    return bytes;
}

constexpr int bigPixmapSide = 32;

long SaveMainWindow(QMainWindow* window, s_ObjectStream* stream) {
    return SQ_Record::WriteInts(stream, {SQ_Record::Dynamic(window, "sq2_rightJustification").toInt(),
                                         window->iconSize().width() >= bigPixmapSide ? 1 : 0});
}

// Menu bar, status bar and the first other child widget take their places in the window; the
// children keep the order they were read in.
void InstallParts(QMainWindow* window) {
    std::vector<QWidget*> parts;
    for (QObject* child : window->children())
        if (child->isWidgetType() && !SQ_IsInternalChild(child)) parts.push_back(static_cast<QWidget*>(child));
    for (QWidget* widget : parts) {
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            window->setMenuBar(bar);
        else if (auto* status = qobject_cast<QStatusBar*>(widget))
            window->setStatusBar(status);
        else if (!window->centralWidget() && !widget->isWindow())
            window->setCentralWidget(widget);
    }
    for (QWidget* widget : parts)
        if (widget->parentWidget() == window && !widget->isWindow()) widget->raise();
}

long LoadMainWindow(QMainWindow* window, s_ObjectStream* stream) {
    int w[2] = {};
    const long bytes = SQ_Record::ReadInts(stream, w, 2);
    SQ_Record::StoreProperty(window, "sq2_rightJustification", w[0] != 0 ? 1 : 0);
    const int side = w[1] ? bigPixmapSide : 16;
    window->setIconSize(QSize(side, side));
    InstallParts(window);
    return bytes;
}

} // namespace

long SQ_WriteOwnChildren(s_ObjectStream* stream, QObject* owner, std::initializer_list<const QObject*> kept) {
    t_QChildsList children(owner, true);
    for (const QObject* object : kept)
        children.SetSavedByObject(const_cast<QObject*>(object), false);
    return children.WriteChilds(stream, nullptr);
}

long SQ_ReadOwnChildren(s_ObjectStream* stream, QObject* owner, std::initializer_list<const QObject*> kept) {
    t_QChildsList replaced(owner, true);
    for (const QObject* object : kept)
        replaced.SetSavedByObject(const_cast<QObject*>(object), false);
    replaced.DeleteSaved();
    t_QChildsList children(owner, false);
    const long bytes = children.ReadChilds(stream, nullptr);
    for (int i = 0; i < children.Count(); ++i) {
        QObject* const child = children.Entry(i).object;
        if (child && !child->isWidgetType()) child->setParent(owner);
        if (child && child->isWidgetType() && !child->parent() && owner->isWidgetType())
            static_cast<QWidget*>(child)->setParent(static_cast<QWidget*>(owner));
    }
    return bytes;
}

long SQ_ComboBoxManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    if (!object) return 0;
    if (operation == Ondrel_smCreate) return ComboCreate(stream);
    auto* const combo = qobject_cast<QComboBox*>(static_cast<QObject*>(object));
    if (!combo || (operation != Ondrel_smSave && operation != Ondrel_smLoad))
        return s_ObjectStream::CallInheritedManager(SMetaType_QComboBox(), object, stream, operation, param);
    return ComboOperation(combo, stream, operation, param);
}

long SQ_LineEditManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // Only an editor of exactly this class: a derived class without a manager of its own is made by its
    // type.
    if (operation == Ondrel_smCreate && object == SMetaType_QLineEdit()) return LineEditCreate(stream, param);
    return SQ_DerivedRecord<QLineEdit>(SMetaType_QLineEdit(), object, stream, operation, param, &SaveLineEdit,
                                       &LoadLineEdit);
}

long SQ_ScrollBarManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QScrollBar>(SMetaType_QScrollBar(), object, stream, operation, param, &SaveScrollBar,
                                        &LoadScrollBar);
}

long SQ_SliderManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QSlider>(SMetaType_QSlider(), object, stream, operation, param, &SaveSlider, &LoadSlider);
}

long SQ_MainWindowManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QMainWindow>(SMetaType_QMainWindow(), object, stream, operation, param, &SaveMainWindow,
                                         &LoadMainWindow);
}
