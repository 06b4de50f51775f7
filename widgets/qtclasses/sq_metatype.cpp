#include <VornType/sq_metatype.h>

#include <Ondrel/registry.h>
#include <VornType/sq_access.h>

#include <QApplication>

bool SQ_HasApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool SQ_HasGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void* SQ_Adopt(QObject* object) {
    for (QObject* child : object->findChildren<QObject*>())
        child->setProperty("sq_internal", true);
    return object;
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
