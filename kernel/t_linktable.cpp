/*
 * Maps old identities to new addresses per meta type while a stream reads, and keeps the links
 * that loaded objects register. Every addition is logged so that a failed record can be taken back
 * to a Mark. t_LinkIndex puts each key in a dense array or in a t_AddressMap, depending on how the
 * key compares with twice the stored count. t_LinkTable keeps one index per type, reached through
 * EntryFor and its cached last entry, and answers lookups by going through the entries that Walk
 * lists. t_ObjectLinkTable owns each t_StreamObjectLinks in per-type vectors and indexes them by
 * object address.
 */
#include <Ondrel/t_linktable.h>

#include <Ondrel/t_smetatype.h>

#include <algorithm>

namespace {
// Keys below twice the count (plus a margin) go to the array, so its size stays proportional to
// what is stored whatever keys a damaged file holds.
constexpr std::size_t DenseMargin = 1024;
} // namespace

void* t_LinkIndex::Find(std::uintptr_t key) {
    if (key < i_dense.size() && i_dense[key])
        return i_dense[key];
    void** found = i_sparse.Find(key);
    return found ? *found : nullptr;
}

bool t_LinkIndex::Insert(std::uintptr_t key, void* value) {
    // Key 0 and null values are refused, and the Find check makes the first value of a key win.
    if (key == 0 || !value || Find(key))
        return false;
    ++i_count;
    // Example: if the count becomes 10, keys below 2*(10+1024) = 2068 go to the array, and key
    // 5000 goes to the hash map.
    if (key >= 2 * (i_count + DenseMargin))
        return i_sparse.Insert(key, value).second;
    if (key >= i_dense.size())
        i_dense.resize(std::max<std::size_t>(key + 1, 2 * i_dense.size()), nullptr);
    i_dense[key] = value;
    return true;
}

void t_LinkIndex::Erase(std::uintptr_t key) {
    if (!Find(key))
        return;
    --i_count;
    // A key sits in only one of the two stores, because Insert refuses keys Find already sees, so
    // clearing the array slot or erasing from the map is enough.
    if (key < i_dense.size() && i_dense[key])
        i_dense[key] = nullptr;
    else
        i_sparse.Erase(key);
}

t_LinkTable::t_Entry& t_LinkTable::EntryFor(t_SMetaType* type) {
    // The last entry used is tried first, so a run of Adds for one type skips the linear scan.
    if (i_last && i_last->type == type)
        return *i_last;
    for (auto& entry : i_entries)
        if (entry->type == type)
            return *(i_last = entry.get());
    // Entries are held on the heap, so the pointers in i_log, i_last and i_walk stay valid as the
    // vector grows.
    i_entries.push_back(std::make_unique<t_Entry>(t_Entry{type, {}}));
    return *(i_last = i_entries.back().get());
}

void t_LinkTable::Add(t_SMetaType* type, void* newAddress, std::uintptr_t old) {
    t_Entry& entry = EntryFor(type);
    // Only pairs that were actually stored are logged, so RollBack never erases a pair an earlier
    // Add put there.
    if (entry.pairs.Insert(old, newAddress))
        i_log.emplace_back(&entry, old);
}

const std::vector<t_LinkTable::t_Entry*>& t_LinkTable::Walk(t_SMetaType* type, bool inherited) {
    if (i_walkEntries == i_entries.size() && i_walkType == type && i_walkInherited == inherited)
        return i_walk;
    i_walk.clear();
    for (auto& entry : i_entries) {
        // Without inherited, only the exact type takes part, null included; with inherited, a null
        // type takes every entry.
        const bool takesPart = !inherited ? entry->type == type
                                          : !type || (entry->type && entry->type->InheritsFrom(type));
        if (takesPart)
            i_walk.push_back(entry.get());
    }
    i_walkType = type;
    i_walkInherited = inherited;
    i_walkEntries = i_entries.size();
    return i_walk;
}

void* t_LinkTable::Find(t_SMetaType* type, std::uintptr_t old, bool inherited) {
    for (t_Entry* entry : Walk(type, inherited))
        if (void* found = entry->pairs.Find(old))
            return found;
    return nullptr;
}

void t_LinkTable::RollBack(std::size_t mark) {
    while (i_log.size() > mark) {
        // Undone newest first, so each index returns to its state at `mark`; the entries
        // themselves remain, possibly empty.
        auto [entry, old] = i_log.back();
        entry->pairs.Erase(old);
        i_log.pop_back();
    }
}

t_ObjectLinkTable::t_Entry* t_ObjectLinkTable::Entry(t_SMetaType* type) {
    for (auto& entry : i_entries)
        if (entry->type == type)
            return entry.get();
    return nullptr;
}

void t_ObjectLinkTable::Add(t_SMetaType* type, t_StreamObjectLinks* links) {
    t_Entry* entry = Entry(type);
    if (!entry) {
        i_entries.push_back(std::make_unique<t_Entry>());
        entry = i_entries.back().get();
        entry->type = type;
    }
    entry->links.emplace_back(links);
    entry->byObject.Insert(reinterpret_cast<std::uintptr_t>(links->Object()), links);
    i_log.push_back(entry);
}

t_StreamObjectLinks* t_ObjectLinkTable::Find(t_SMetaType* type, void* object) {
    t_Entry* entry = Entry(type);
    if (!entry)
        return nullptr;
    t_StreamObjectLinks** found = entry->byObject.Find(reinterpret_cast<std::uintptr_t>(object));
    return found ? *found : nullptr;
}

void t_ObjectLinkTable::RollBack(std::size_t mark) {
    while (i_log.size() > mark) {
        t_Entry* entry = i_log.back();
        // Each logged Add pushed onto its entry's links, so popping in reverse log order takes
        // that entry's newest links.
        t_StreamObjectLinks* links = entry->links.back().get();
        const auto key = reinterpret_cast<std::uintptr_t>(links->Object());
        // The map slot is erased only when it names these links, since a duplicate registration
        // never replaced the first one.
        if (t_StreamObjectLinks** found = entry->byObject.Find(key); found && *found == links)
            entry->byObject.Erase(key);
        entry->links.pop_back();
        i_log.pop_back();
    }
}
