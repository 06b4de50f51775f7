#include "xlib_registry_p.h"

#include <unordered_map>

namespace WXLib {

namespace {

// Made by the first registration and released with the last object, so nothing runs at load time and
// nothing is left behind.
constinit std::unordered_map<const void*, int>* live = nullptr;

template <class T> T* Lookup(const void* handle, int kind) {
    if (!live || !handle)
        return nullptr;
    const auto found = live->find(handle);
    return found != live->end() && found->second == kind ? static_cast<T*>(const_cast<void*>(handle)) : nullptr;
}

} // namespace

void RegisterObject(const void* object, e_LiveKind kind) {
    if (!live)
        live = new std::unordered_map<const void*, int>;
    (*live)[object] = kind;
}

void UnregisterObject(const void* object) {
    if (!live)
        return;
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
