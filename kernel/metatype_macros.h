// The per-class meta-type code every s_Object class writes, in one place.
#pragma once

#include <Ondrel/s_object.h>
#include <Ondrel/t_sobjectmetatype.h>

/// Defines, in a class's .cpp file, its constant record (ID "Library::Class", Name "Class", parent
/// Base's meta type, New = construct + Create, Delete = Free), the static access function
/// `Class::SMetaType_Class()` and the virtual `Class::SMetaType()`. Both must be declared in the class.
#define ONDREL_DEFINE_METATYPE_WITH(Library, Class, Base, NewFunction)                                     \
    namespace {                                                                                            \
    constexpr t_Ondrel_omt_Info Class##_omt_Info = {#Library "::" #Class, #Class, &Base::SMetaType_##Base, \
                                                    NewFunction, &Ondrel_FreeObject};                      \
    constinit t_SMetaType* Class##_metaType = nullptr;                                                     \
    }                                                                                                      \
    t_SMetaType* Class::SMetaType_##Class() { return Ondrel_ObtainMetaType(Class##_metaType, Class##_omt_Info); } \
    t_SMetaType* Class::SMetaType() { return SMetaType_##Class(); }

/// As above for a class that can be created by type.
#define ONDREL_DEFINE_METATYPE(Library, Class, Base) \
    ONDREL_DEFINE_METATYPE_WITH(Library, Class, Base, &Ondrel_NewObject<Class>)

/// As above for an abstract class: its New gives null.
#define ONDREL_DEFINE_ABSTRACT_METATYPE(Library, Class, Base) ONDREL_DEFINE_METATYPE_WITH(Library, Class, Base, nullptr)
