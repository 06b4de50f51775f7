#include <Ravlin/ini_store.h>

#include "ini_line_p.h"
#include "ini_store_p.h"

#include <string_view>
#include <unordered_map>

namespace {

/// The group list in creation order, with an index by name.
struct t_IniStore {
    t_IniStore() = default;
    t_IniStore(const t_IniStore&) = delete;
    t_IniStore& operator=(const t_IniStore&) = delete;
    ~t_IniStore() {
        while (first) {
            t_IniGroup* group = first;
            first = group->next;
            delete group;
        }
    }

    t_IniGroup* first = nullptr; // owned, with the chain behind it
    t_IniGroup* last = nullptr;
    std::unordered_map<std::string_view, t_IniGroup*> index; // views of the groups' own names
};

constinit t_IniStore* store = nullptr; // owned; made by the first group, freed by xv_ini_freeall

void Unlink(t_IniGroup* group) {
    t_IniGroup* previous = nullptr;
    for (t_IniGroup* g = store->first; g != group; g = g->next)
        previous = g;
    (previous ? previous->next : store->first) = group->next;
    if (store->last == group) store->last = previous;
}

} // namespace

std::string ini_Name(const char* text) {
    return text ? std::string(text) : std::string();
}

t_IniGroup* ini_FindGroup(const std::string& name) {
    if (!store) return nullptr;
    const auto found = store->index.find(name);
    return found == store->index.end() ? nullptr : found->second;
}

t_IniGroup& ini_FindOrCreateGroup(const std::string& name) {
    if (t_IniGroup* group = ini_FindGroup(name)) return *group;
    if (!store) store = new t_IniStore;
    auto* group = new t_IniGroup(name);
    (store->last ? store->last->next : store->first) = group;
    store->last = group;
    store->index.emplace(group->Name(), group);
    return *group;
}

bool ini_ParseLineInto(t_IniGroup& group, const char* line) {
    std::string key;
    std::string value;
    if (!ini_ParseLine(line, key, value)) return false;
    group.SetAtEnd(std::move(key), std::move(value));
    return true;
}

const char* xv_ini_get(const char* group, const char* key) {
    const t_IniGroup* found = ini_FindGroup(ini_Name(group));
    const t_IniEntry* entry = found ? found->Find(ini_Name(key)) : nullptr;
    return entry ? entry->value.c_str() : nullptr;
}

void xv_ini_set(const char* group, const char* key, const char* value) {
    // Every argument is copied before the store changes: any of them may be a string the store handed out.
    std::string groupName = ini_Name(group);
    std::string keyName = ini_Name(key);
    if (!value) {
        if (t_IniGroup* found = ini_FindGroup(groupName)) found->Remove(keyName);
        return;
    }
    std::string newValue(value);
    ini_FindOrCreateGroup(groupName).SetAtFront(std::move(keyName), std::move(newValue));
}

int xv_ini_put(const char* group, const char* line) {
    if (!line) return -1;
    const std::string copy(line); // the line may be a value that parsing replaces
    return ini_ParseLineInto(ini_FindOrCreateGroup(ini_Name(group)), copy.c_str()) ? 0 : -1;
}

void xv_ini_free(const char* group) {
    t_IniGroup* found = ini_FindGroup(ini_Name(group));
    if (!found) return;
    store->index.erase(found->Name());
    Unlink(found);
    delete found;
}

void xv_ini_freeall() {
    delete store;
    store = nullptr;
}
