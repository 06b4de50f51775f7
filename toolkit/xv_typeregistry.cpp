/*
 * Maps 32-bit xvtype codes to meta types in one global singly linked list searched from the head;
 * registration updates or prepends, and the other functions unlink and delete entries.
 */
#include <Ravlin/xv_typeregistry.h>

namespace {

struct t_XvTypeEntry {
    std::uint32_t xvType;
    t_SMetaType* metaType; // owned by the kernel's table
    t_XvTypeEntry* next;   // owned
};

// Newest first; built by the units' initialisers and freed by the core unit's finaliser.
constinit t_XvTypeEntry* first = nullptr;

t_XvTypeEntry* Find(std::uint32_t xvType) {
    for (t_XvTypeEntry* entry = first; entry; entry = entry->next)
        if (entry->xvType == xvType)
            return entry;
    return nullptr;
}

} // namespace

void RegisterXvType(std::uint32_t xvType, t_SMetaType* metaType) {
    if (!metaType)
        return;
    if (t_XvTypeEntry* entry = Find(xvType)) {
        entry->metaType = metaType;
        return;
    }
    // Prepending keeps the newest entry first; Find ran just before, so an xvtype never appears
    // twice.
    first = new t_XvTypeEntry{xvType, metaType, first};
}

void UnRegisterXvType(t_SMetaType* metaType) {
    // Walking the link itself lets head and inner entries be unlinked alike; after a removal the
    // link is not advanced, since it already names the next entry.
    for (t_XvTypeEntry** link = &first; *link;) {
        t_XvTypeEntry* entry = *link;
        if (entry->metaType != metaType) {
            link = &entry->next;
            continue;
        }
        *link = entry->next;
        delete entry;
    }
}

t_SMetaType* FindXvType(std::uint32_t xvType) {
    const t_XvTypeEntry* entry = Find(xvType);
    return entry ? entry->metaType : nullptr;
}

void FreeXvTypes() {
    while (first) {
        t_XvTypeEntry* entry = first;
        first = entry->next;
        delete entry;
    }
}
