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

/// Meta-data key under which a widget class keeps its maker inside a parent: a function that takes the
/// parent widget (a QWidget* or null). A loader makes such a widget inside the widget of the record that
/// encloses it, as code would, instead of moving it there afterwards.
inline constexpr int SQ_mdNewInParent = 0x5351;

/// SQTYPES_DEFINE_METATYPE for a widget class that also has a maker inside a parent, `MakeFunction`
/// (kept under SQ_mdNewInParent from the meta type's creation on). Delete is SQ_DeleteObject.
#define SQTYPES_DEFINE_CHILD_METATYPE(Class, ParentFunction, NewFunction, MakeFunction)                      \
    namespace {                                                                                              \
    constexpr t_Ondrel_omt_Info Class##_omt_Info = {"SQTypes::" #Class, #Class, ParentFunction, NewFunction, \
                                                    &SQ_DeleteObject};                                       \
    constinit t_SMetaType* Class##_metaType = nullptr;                                                       \
    }                                                                                                        \
    t_SMetaType* SMetaType_##Class() {                                                                       \
        if (Class##_metaType) return Class##_metaType;                                                       \
        return SQ_MarkNewInParent(Ondrel_ObtainMetaType(Class##_metaType, Class##_omt_Info), MakeFunction);  \
    }

/// Keeps `make` on `type` under SQ_mdNewInParent; returns the type.
t_SMetaType* SQ_MarkNewInParent(t_SMetaType* type, void* (*make)(void* parent));
/// A new widget of `type` made inside `parent` by the type's maker; null when the type has none.
QWidget* SQ_NewInParent(t_SMetaType* type, QWidget* parent);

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
