/*
 * Helpers behind the meta-type macros: application checks made before building widgets or pixmaps,
 * marking of children made by constructors, storing and calling a maker-in-parent function under
 * the meta-data key, and registration of a type with its metaobjects.
 */
#include <VornType/sq_metatype.h>

#include <Ondrel/registry.h>
#include <VornType/sq_access.h>

#include <QApplication>
#include <QWidget>

bool SQ_HasApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool SQ_HasGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void* SQ_Adopt(QObject* object) {
    // Most classes make no children of their own.
    if (object->children().isEmpty()) return object;
    // findChildren searches recursively, so grandchildren are marked as well.
    for (QObject* child : object->findChildren<QObject*>())
        child->setProperty("sq_internal", true);
    return object;
}

t_SMetaType* SQ_MarkNewInParent(t_SMetaType* type, void* (*make)(void* parent)) {
    type->AddMetaData(SQ_mdNewInParent, reinterpret_cast<void*>(make));
    return type;
}

QWidget* SQ_NewInParent(t_SMetaType* type, QWidget* parent) {
    void* const make = type ? type->GetMetaDataByType(SQ_mdNewInParent) : nullptr;
    if (!make) return nullptr;
    // The maker hands back an object pointer as void*, so it is turned into a QObject before the
    // downcast to QWidget.
    return static_cast<QWidget*>(static_cast<QObject*>(reinterpret_cast<void* (*)(void*)>(make)(parent)));
}

void SQ_RegisterType(t_SMetaType* type, std::initializer_list<const QMetaObject*> metaObjects) {
    Ondrel_RegisterType(type, nullptr);
    for (const QMetaObject* metaObject : metaObjects)
        SQTypes_RegisterQtClass(metaObject, type);
}

void SQ_DeleteObject(void* object) {
    delete static_cast<QObject*>(object);
}

void SQ_DeleteNothing(void*) {}
