#include <VornType/qobject_destroyallchilds.h>

#include <QObject>
#include <QPointer>

#include <vector>

void QObject_DestroyAllChilds(QObject* object) {
    if (!object || object->children().isEmpty()) return;
    // Copied first, each entry guarded: a child's destructor may delete a sibling that is still
    // waiting its turn, which must then not be deleted a second time.
    std::vector<QPointer<QObject>> children;
    children.reserve(size_t(object->children().size()));
    for (QObject* child : object->children())
        children.emplace_back(child);
    for (QPointer<QObject>& child : children)
        delete child.data();
}
