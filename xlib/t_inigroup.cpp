/*
 * Keeps a group's entries in a singly linked chain, which fixes the order they are written in,
 * beside a hash index from each key to its entry. Insert is the only place an entry is created and
 * Remove the only place one is unlinked before the destructor, and both keep first, last and the
 * index in step. The setters insert only when Find misses, so a key is never stored twice.
 */
#include <Ravlin/t_inigroup.h>

#include <utility>

t_IniGroup::t_IniGroup(std::string name) : name(std::move(name)) {}

t_IniGroup::~t_IniGroup() {
    while (first) {
        t_IniEntry* entry = first;
        first = entry->next;
        delete entry;
    }
}

t_IniEntry* t_IniGroup::Find(std::string_view key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

void t_IniGroup::SetAtEnd(std::string key, std::string value) {
    if (t_IniEntry* entry = Find(key))
        entry->value = std::move(value);
    else
        Insert(std::move(key), std::move(value), false);
}

void t_IniGroup::SetAtFront(std::string key, std::string value) {
    if (t_IniEntry* entry = Find(key))
        entry->value = std::move(value);
    else
        Insert(std::move(key), std::move(value), true);
}

t_IniEntry* t_IniGroup::Insert(std::string key, std::string value, bool atFront) {
    auto* entry = new t_IniEntry{nullptr, std::move(key), std::move(value)};
    if (!first) {
        first = last = entry;
    } else if (atFront) {
        entry->next = first;
        first = entry;
    } else {
        last->next = entry;
        last = entry;
    }
    // The index's key is a view of entry->key, so it is taken only after the entry holds the moved
    // key.
    index.emplace(entry->key, entry);
    return entry;
}

void t_IniGroup::Remove(std::string_view key) {
    t_IniEntry* entry = Find(key);
    if (!entry) return;
    // Erased before the delete, since the view points into the entry's own key.
    index.erase(key);
    t_IniEntry* previous = nullptr;
    for (t_IniEntry* e = first; e != entry; e = e->next)
        previous = e;
    (previous ? previous->next : first) = entry->next;
    // The predecessor becomes the tail; it is null when the chain is emptied.
    if (last == entry) last = previous;
    delete entry;
}
