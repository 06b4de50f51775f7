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

namespace {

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
    if (IsQtHelperClass(child)) return true;
    const QObject* const owner = child->parent();
    if (child->inherits("QLayout") && owner && HasInternalLayout(owner)) return true;
    // A menu's actions are its items, which its record writes itself.
    if (owner && (owner->inherits("QMenu") || owner->inherits("QMenuBar")) && !child->isWidgetType()) return true;
    // A combo box's editor, its completer and its list are its own.
    if (owner && owner->inherits("QComboBox") &&
        (child->inherits("QLineEdit") || child->inherits("QCompleter") || child->inherits("QAbstractItemModel")))
        return true;
    // Models and selection models belong to the view that shows them.
    return child->inherits("QAbstractItemModel") && owner && owner->inherits("QAbstractItemView");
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
