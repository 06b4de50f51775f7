/*
 * Answers class questions about a QObject through the meta type GetTypeByQObject finds for it;
 * when no type is found, the name is empty and both tests are false.
 */
#include <VornType/sq_classtest.h>

#include <Ondrel/t_smetatype.h>
#include <VornType/sq_access.h>

const char* SQ_ClassName(const QObject* object) {
    t_SMetaType* const type = GetTypeByQObject(object);
    return type ? type->Name() : "";
}

bool SQ_IsExactly(const QObject* object, t_SMetaType* type) {
    return object && type && GetTypeByQObject(object) == type;
}

bool SQ_Inherits(const QObject* object, t_SMetaType* type) {
    t_SMetaType* const own = GetTypeByQObject(object);
    return own && type && own->InheritsFrom(type);
}
