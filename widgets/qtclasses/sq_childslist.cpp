#include <VornType/sq_childslist.h>

#include "sq_recordio_p.h"

#include <Ondrel/s_objectstream.h>
#include <Ondrel/t_smetatype.h>
#include <VornType/sq_access.h>
#include <VornType/sq_classtest.h>
#include <VornType/sqtypes_widgetdialog.h>
#include <VornType/sqtypes_widgetex.h>
#include <VornType/sqtypes_widgetmainwindow.h>

#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// What a child's class, or its owner's, says about whether the child is Qt's own.
constexpr unsigned classHelper = 1u << 0;    // a helper Qt creates inside its widgets
constexpr unsigned classLayout = 1u << 1;    // a layout
constexpr unsigned classMenu = 1u << 2;      // a menu or menu bar: its actions are its items
constexpr unsigned classCombo = 1u << 3;     // a combo box
constexpr unsigned classComboPart = 1u << 4; // what a combo box keeps: editor, completer, model
constexpr unsigned classItemView = 1u << 5;  // an item view
constexpr unsigned classViewPart = 1u << 6;  // what a view keeps: model, header

// Qt's own class names of helpers it creates inside its widgets.
bool IsQtHelperClass(const QObject* child) {
    static constexpr const char* helpers[] = {
        "QSplitterHandle",     "QSizeGrip",     "QWidgetLineControl",        "QWidgetTextControl",
        "QPlainTextEditControl", "QComboBoxPrivateContainer", "QMainWindowLayout", "QItemDelegate",
        "QStyledItemDelegate", "QItemSelectionModel"};
    for (const char* name : helpers)
        if (child->inherits(name)) return true;
    return false;
}

unsigned ClassOf(const QObject* object) {
    const bool model = object->inherits("QAbstractItemModel");
    return (IsQtHelperClass(object) ? classHelper : 0u) | (object->inherits("QLayout") ? classLayout : 0u) |
           (object->inherits("QMenu") || object->inherits("QMenuBar") ? classMenu : 0u) |
           (object->inherits("QComboBox") ? classCombo : 0u) |
           (model || object->inherits("QLineEdit") || object->inherits("QCompleter") ? classComboPart : 0u) |
           (object->inherits("QAbstractItemView") ? classItemView : 0u) |
           (model || object->inherits("QHeaderView") ? classViewPart : 0u);
}

// Every child of every record is asked about, and a class name test walks the class chain once per
// name: the answers are kept per class. Meta-objects are static, so a class keeps its slot's answer
// until another class takes the slot.
struct t_ClassAnswer {
    const QMetaObject* metaObject;
    unsigned bits;
};
constinit std::array<t_ClassAnswer, 128> classAnswers{};

unsigned ClassBits(const QObject* object) {
    const QMetaObject* const metaObject = object->metaObject();
    const std::size_t index = (reinterpret_cast<std::uintptr_t>(metaObject) >> 4) % classAnswers.size();
    t_ClassAnswer& slot = classAnswers[index];
    if (slot.metaObject != metaObject) slot = {metaObject, ClassOf(object)};
    return slot.bits;
}

// The layouts of these classes are made and managed by Qt.
bool HasInternalLayout(const QObject* owner) {
    return owner->inherits("QStackedWidget") || SQ_Inherits(owner, SMetaType_QMainWindow()) || SQ_Inherits(owner, SMetaType_QStatusBar()) ||
           SQ_Inherits(owner, SMetaType_QMessageBox()) || SQ_Inherits(owner, SMetaType_QWizard()) ||
           SQ_Inherits(owner, SMetaType_QFileDialog());
}

} // namespace

bool SQ_IsInternalChild(const QObject* child) {
    if (!child) return false;
    if (SQ_Record::Dynamic(child, "sq_internal").toBool()) return true;
    if (child->objectName().startsWith(QLatin1String("qt_"))) return true;
    const unsigned bits = ClassBits(child);
    if (bits & classHelper) return true;
    const QObject* const owner = child->parent();
    if (!owner) return false;
    if ((bits & classLayout) && HasInternalLayout(owner)) return true;
    const unsigned ownerBits = ClassBits(owner);
    // A menu's actions are its items, which its record writes itself.
    if ((ownerBits & classMenu) && !child->isWidgetType()) return true;
    // A combo box's editor, its completer and its list are its own.
    if ((ownerBits & classCombo) && (bits & classComboPart)) return true;
    // Models, selection models and headers belong to the view that shows them.
    return (ownerBits & classItemView) && (bits & classViewPart);
}

t_QChildsList::t_QChildsList(QObject* owner, bool save) : i_owner(owner) {
    if (!owner) return;
    const QObjectList& children = owner->children();
    i_entries.reserve(std::size_t(children.size()));
    // Internal children are left out: how many helpers Qt keeps, and where among the children,
    // differs from one build of a widget to the next, and a saved list must not change with it.
    for (QObject* child : children)
        if (!SQ_IsInternalChild(child)) i_entries.push_back({child, GetTypeByQObject(child), save});
}

t_QChildsList::~t_QChildsList() = default;

bool t_QChildsList::Matches(const t_Entry& entry, t_SMetaType* type, bool inherited) const {
    if (!entry.type || !type) return entry.type == type;
    return entry.type == type || (inherited && entry.type->InheritsFrom(type));
}

void t_QChildsList::SetSave(t_Entry& entry, bool save) {
    entry.save = save && !SQ_IsInternalChild(entry.object);
}

void t_QChildsList::SetSavedByType(t_SMetaType* type, bool inherited, bool save, int first, int count) {
    int number = 0;
    for (t_Entry& entry : i_entries) {
        if (!Matches(entry, type, inherited)) continue;
        if (number >= first && (count < 0 || number < first + count)) SetSave(entry, save);
        ++number;
    }
}

QObject* t_QChildsList::ObjectByType(t_SMetaType* type, bool inherited, int index) const {
    int number = 0;
    for (const t_Entry& entry : i_entries)
        if (Matches(entry, type, inherited) && number++ == index) return entry.object;
    return nullptr;
}

void t_QChildsList::SetSavedByObject(void* object, bool save) {
    if (!object) return;
    for (t_Entry& entry : i_entries)
        if (entry.object == object) SetSave(entry, save);
}

int t_QChildsList::FindObject(QObject* object) const {
    for (std::size_t i = 0; i < i_entries.size(); ++i)
        if (i_entries[i].object == object) return int(i);
    return -1;
}

void t_QChildsList::Reorder(const std::vector<QObject*>& order) {
    std::vector<std::size_t> places;
    std::vector<t_Entry> moved;
    for (QObject* object : order) {
        const int index = FindObject(object);
        if (index < 0) continue;
        places.push_back(std::size_t(index));
        moved.push_back(i_entries[std::size_t(index)]);
    }
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i)
        i_entries[places[i]] = moved[i];
}

long t_QChildsList::WriteChilds(s_ObjectStream* stream, void* param) {
    long bytes = SQ_Record::WriteInt(stream, Count());
    for (const t_Entry& entry : i_entries) {
        bytes += SQ_Record::WriteInt(stream, entry.save ? 1 : 0);
        if (entry.save) bytes += stream->WriteObject(GetTypeByQObject(entry.object), entry.object, param);
    }
    return bytes;
}

long t_QChildsList::ReadChilds(s_ObjectStream* stream, void* param) {
    i_entries.clear();
    int count = 0;
    // Each entry holds at least its flag word.
    long bytes = SQ_Record::ReadCount(stream, count, 4, GetTypeByQObject(i_owner), i_owner);
    i_entries.reserve(std::size_t(count));
    std::vector<QPointer<QObject>> read;
    try {
        for (int i = 0; i < count; ++i) {
            t_Entry entry{nullptr, nullptr, false};
            bytes += SQ_Record::ReadBool(stream, entry.save);
            if (entry.save) {
                void* object = nullptr;
                bytes += stream->ReadObject(SMetaType_QObject(), &object, param);
                entry.object = static_cast<QObject*>(object);
                entry.type = GetTypeByQObject(entry.object);
                read.emplace_back(entry.object);
            }
            i_entries.push_back(entry);
        }
    } catch (...) {
        // Nothing half-read stays behind: the children already made go with the error.
        i_entries.clear();
        for (QPointer<QObject>& child : read)
            delete child.data();
        throw;
    }
    return bytes;
}

void t_QChildsList::DeleteSaved() {
    std::vector<QPointer<QObject>> doomed;
    for (const t_Entry& entry : i_entries)
        if (entry.save && entry.object && !SQ_IsInternalChild(entry.object)) doomed.emplace_back(entry.object);
    for (QPointer<QObject>& object : doomed)
        delete object.data();
}
