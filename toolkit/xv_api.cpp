/*
 * Exposes the attribute-list toolkit as C-style variadic calls, each reading its list through a
 * t_AttrCursor over the caller's va_list. Handles are checked with RavlinObject::FromHandle, so
 * null, foreign or freed handles are skipped. xv_init must make the QApplication before
 * window_main_loop can run it. When the loop ends, window_main_loop deletes the application.
 */
#include <Ravlin/xv_api.h>

#include "ravlin_core_p.h"
#include "ravlin_diag_p.h"
#include <Ravlin/ravlinobject.h>
#include <Ravlin/xv_typeregistry.h>

#include <cstdarg>

namespace ravlin {

void* xv_init(unsigned int attribute, ...) {
    if (QCoreApplication::instance())
        return nullptr;
    va_list args;
    va_start(args, attribute);
    t_AttrCursor cursor(&args);
    char** argv = nullptr;
    // argc is kept in ravlinCore because QApplication holds a reference to it, which must outlive
    // the application object.
    ravlinCore.argc = 0;
    if (attribute == XV_INIT_ARGS) {
        ravlinCore.argc = cursor.NextInt();
        argv = static_cast<char**>(cursor.NextPointer());
    } else if (attribute == XV_INIT_ARGC_PTR_ARGV) {
        const int* argc = static_cast<const int*>(cursor.NextPointer());
        ravlinCore.argc = argc ? *argc : 0;
        argv = static_cast<char**>(cursor.NextPointer());
    }
    va_end(args);
    // Without argv, argc is zeroed so QApplication reads no arguments.
    if (!argv)
        ravlinCore.argc = 0;
    ravlinCore.application = new QApplication(ravlinCore.argc, argv);
    return nullptr;
}

void* xv_create(void* owner, ...) {
    va_list args;
    va_start(args, owner);
    t_AttrCursor cursor(&args);
    const std::uint32_t xvType = cursor.NextCode();
    // For an unregistered xvtype nothing is made and no attribute is read.
    t_SMetaType* type = FindXvType(xvType);
    RavlinObject* object = nullptr;
    if (!type)
        RavlinWarning("Can't find xvtype: %x\n", xvType);
    else
        object = RavlinObject::FromHandle(type->New(owner));
    if (object) {
        SetAttrList(object, cursor);
        // The attribute list may have freed the object through one of its procedures.
        object = RavlinObject::FromHandle(object);
        if (object)
            object->CreateDone();
    }
    va_end(args);
    return object;
}

void* xv_set(void* handle, ...) {
    RavlinObject* object = RavlinObject::FromHandle(handle);
    if (!object)
        return nullptr;
    va_list args;
    va_start(args, handle);
    t_AttrCursor cursor(&args);
    SetAttrList(object, cursor);
    va_end(args);
    return nullptr;
}

void* xv_get(void* handle, ...) {
    RavlinObject* object = RavlinObject::FromHandle(handle);
    if (!object)
        return nullptr;
    va_list args;
    va_start(args, handle);
    t_AttrCursor cursor(&args);
    const std::uint32_t attribute = cursor.NextCode();
    std::intptr_t value = 0;
    // The cursor is passed on so an attribute such as XV_KEY_DATA can read its key from the list.
    if (!object->GetAttr(value, attribute, cursor)) {
        RavlinWarning("Can't get property: %x; from: '%s'\n", attribute, object->ClassName());
        value = 0;
    }
    va_end(args);
    return reinterpret_cast<void*>(value);
}

void* xv_find(void* owner, ...) {
    RavlinObject* object = RavlinObject::FromHandle(owner);
    if (!object)
        return nullptr;
    va_list args;
    va_start(args, owner);
    t_AttrCursor cursor(&args);
    const std::uint32_t type = cursor.NextCode();
    // Only the first word is needed, so the list is closed before the lookup.
    va_end(args);
    return type == FONT ? reinterpret_cast<void*>(GetOneAttr(object, XV_FONT)) : nullptr;
}

int xv_destroy(void* handle) {
    if (RavlinObject* object = RavlinObject::FromHandle(handle))
        object->Free();
    return 0;
}

int xv_destroy_safe(void* handle) {
    return xv_destroy(handle);
}

void* xv_unique_key() {
    // Pre-increment makes the first key 1, never 0.
    return reinterpret_cast<void*>(std::uintptr_t(++ravlinCore.uniqueKey));
}

void xv_main_loop(void* object) {
    window_main_loop(object);
}

void window_main_loop(void* handle) {
    if (RavlinObject* object = RavlinObject::FromHandle(handle)) {
        // The root is recorded and shown even when no application exists or a loop already runs;
        // only exec is skipped then.
        ravlinCore.mainLoopObject = object->Root();
        SetOneAttr(object, XV_SHOW, 1);
    }
    if (!ravlinCore.application || ravlinCore.loopRunning)
        return;
    // The flag stops a nested call from entering exec a second time.
    ravlinCore.loopRunning = true;
    QApplication::exec();
    QApplication::closeAllWindows();
    ravlinCore.loopRunning = false;
    // Deleting the application clears QCoreApplication::instance, so a later xv_init can make a
    // new one.
    delete ravlinCore.application;
    ravlinCore.application = nullptr;
}

void window_fit(void* handle) {
    if (RavlinObject* object = RavlinObject::FromHandle(handle))
        object->Fit(3);
}

void window_fit_width(void* handle) {
    if (RavlinObject* object = RavlinObject::FromHandle(handle))
        object->Fit(1);
}

void window_fit_height(void* handle) {
    if (RavlinObject* object = RavlinObject::FromHandle(handle))
        object->Fit(2);
}

int sel_convert_proc(void*, void*, void*, unsigned long*, int*) {
    return 0;
}

} // namespace ravlin
