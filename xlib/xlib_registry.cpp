#include "xlib_registry_p.h"

#include <unordered_map>

namespace WXLib {

namespace {

// Made by the first registration and released with the last object, so nothing runs at load time and
// nothing is left behind.
constinit std::unordered_map<const void*, int>* live = nullptr;

// The handle of each kind found last: drawing calls pass the same drawable and GC again and again, so
// most lookups end here. An entry is dropped when its object leaves or changes kind.
constinit const void* lastFound[liveFont + 1] = {};

void Forget(const void* object) {
    for (const void*& last : lastFound)
        if (last == object)
            last = nullptr;
}

template <class T> T* Lookup(const void* handle, int kind) {
    if (!live || !handle)
        return nullptr;
    if (lastFound[kind] == handle)
        return static_cast<T*>(const_cast<void*>(handle));
    const auto found = live->find(handle);
    if (found == live->end() || found->second != kind)
        return nullptr;
    lastFound[kind] = handle;
    return static_cast<T*>(const_cast<void*>(handle));
}

} // namespace

void RegisterObject(const void* object, e_LiveKind kind) {
    if (!live)
        live = new std::unordered_map<const void*, int>;
    Forget(object);
    (*live)[object] = kind;
}

void UnregisterObject(const void* object) {
    if (!live)
        return;
    Forget(object);
    live->erase(object);
    if (live->empty()) {
        delete live;
        live = nullptr;
    }
}

t_XDrawable* LiveDrawable(const void* handle) {
    return Lookup<t_XDrawable>(handle, liveDrawable);
}

t_XGContext* LiveGC(const void* handle) {
    return Lookup<t_XGContext>(handle, liveGC);
}

t_XFont* LiveFont(const void* handle) {
    return Lookup<t_XFont>(handle, liveFont);
}

} // namespace WXLib
