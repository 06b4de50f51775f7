// The per-class meta-type code of the Qt classes: the constant record, the access function and the
// New and Delete functions every Qt class unit shares.
#pragma once

#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/vorntype_export.h>

#include <QObject>

#include <initializer_list>

class QWidget;

/// Defines `t_SMetaType* SMetaType_<Class>()` with ID "SQTypes::<Class>", Name "<Class>" and the given
/// parent access function, New and Delete. The access function creates the meta type on first use.
#define SQTYPES_DEFINE_METATYPE(Class, ParentFunction, NewFunction, DeleteFunction)                          \
    namespace {                                                                                              \
    constexpr t_Ondrel_omt_Info Class##_omt_Info = {"SQTypes::" #Class, #Class, ParentFunction, NewFunction, \
                                                    DeleteFunction};                                         \
    constinit t_SMetaType* Class##_metaType = nullptr;                                                       \
    }                                                                                                        \
    t_SMetaType* SMetaType_##Class() {                                                                       \
        return Ondrel_ObtainMetaType(Class##_metaType, Class##_omt_Info);                                    \
    }

/// True when a QApplication exists; widgets cannot be made without one.
bool SQ_HasApplication();
/// True when a QGuiApplication exists; pixmaps cannot be made without one.
bool SQ_HasGuiApplication();
/// Marks every child `object` has right after construction as internal (property "sq_internal"),
/// so children lists never save or delete them; returns the object as the meta type hands it out.
void* SQ_Adopt(QObject* object);
/// Registers `type` (with its ancestors) in the registry and enters each metaobject for it.
void SQ_RegisterType(t_SMetaType* type, std::initializer_list<const QMetaObject*> metaObjects = {});

/// New of a widget class built without a parent; null without a QApplication.
template <class T> void* SQ_NewWidget(void*) {
    return SQ_HasApplication() ? SQ_Adopt(new T()) : nullptr;
}

/// New of a widget class built with `param` (a QWidget* or null) as its parent; null without a QApplication.
template <class T> void* SQ_NewWidgetIn(void* param) {
    return SQ_HasApplication() ? SQ_Adopt(new T(static_cast<QWidget*>(param))) : nullptr;
}

/// New of a QObject class that needs no application.
template <class T> void* SQ_NewObject(void*) {
    return SQ_Adopt(new T());
}

/// New of a plain value class.
template <class T> void* SQ_NewValue(void*) {
    return new T();
}

/// Delete of a plain value class; null is ignored.
template <class T> void SQ_DeleteValue(void* object) {
    delete static_cast<T*>(object);
}

/// Delete of every QObject class: its destructor runs through QObject's virtual destructor.
void SQ_DeleteObject(void* object);
/// Delete of the classes that are never deleted by type.
void SQ_DeleteNothing(void* object);
