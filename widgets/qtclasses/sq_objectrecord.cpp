// The QObject record: the object's name and its children.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <Ondrel/s_objectstream.h>
#include <VornType/sq_access.h>
#include <VornType/sq_childslist.h>
#include <VornType/sq_params.h>

#include <QObject>

namespace {

// True only when a QObject parameter record is in the chain and asks for no children.
bool NoChildren(void* param) {
    const t_QObjectParams* const record = SQ_FindObjectParams(param);
    return record && record->NoChildren;
}

long Save(QObject* object, s_ObjectStream* stream, void* param) {
    long bytes = SQ_Record::WriteLatin1(stream, object->objectName());
    // The name goes first and the children list second; Load reads them in that order.
    t_QChildsList children(object, !NoChildren(param));
    return bytes + children.WriteChilds(stream, nullptr);
}

// A widget cannot live under an object that is not a widget: such a child has nowhere to go.
void Insert(QObject* object, QObject* child) {
    if (child->isWidgetType())
        delete child;
    else
        child->setParent(object);
}

long Load(QObject* object, s_ObjectStream* stream, void* param) {
    // Children saved by an earlier record are deleted first so loading does not add a second set;
    // this is skipped when children are switched off.
    if (!NoChildren(param)) t_QChildsList(object, true).DeleteSaved();
    QString name;
    long bytes = SQ_Record::ReadLatin1(stream, name);
    object->setObjectName(name);
    t_QChildsList children(object, false);
    bytes += children.ReadChilds(stream, nullptr);
    for (int i = 0; i < children.Count(); ++i)
        if (QObject* const child = children.Entry(i).object) Insert(object, child);
    return bytes;
}

long Link(QObject* object, s_ObjectStream* stream, void* param) {
    if (NoChildren(param)) return 0;
    long result = 0;
    for (QObject* const child : object->children())
        if (!SQ_IsInternalChild(child)) result += stream->LinkObject(GetTypeByQObject(child), child, nullptr);
    return result;
}

} // namespace

long SQ_QObjectManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // A null object and any other operation give 0 bytes.
    if (!object) return 0;
    auto* const target = static_cast<QObject*>(object);
    switch (operation) {
    case Ondrel_smSave: return Save(target, stream, param);
    case Ondrel_smLoad: return Load(target, stream, param);
    case Ondrel_smLink: return Link(target, stream, param);
    default: return 0;
    }
}

// Layouts have no record of their own: every operation gives 0.
long SQ_LayoutManager(void*, s_ObjectStream*, int, void*) {
    return 0;
}
