// The tables a reading stream fills: old identities to new addresses per type, and the registered
// links of loaded objects. Both keep the first match of a walk in entry order, found by hashing.
#pragma once

#include <Ondrel/t_addressmap.h>
#include <Ondrel/t_streamobjectlinks.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class t_SMetaType;

/// Old addresses to new ones. Identities a writer of this system gave out are counted from 1, so
/// keys that are small beside the number stored sit in a plain array; any others in a hash map.
class t_LinkIndex {
public:
    void* Find(std::uintptr_t key);
    /// Keeps the first value of a key; returns whether `value` was stored.
    bool Insert(std::uintptr_t key, void* value);
    void Erase(std::uintptr_t key);

private:
    std::vector<void*> i_dense; // i_dense[key]; null = absent
    t_AddressMap<void*> i_sparse;
    std::size_t i_count = 0;
};

/// Additions are logged until Commit, so that a record whose loading failed can take back the links
/// of the objects it freed (a later link pass would otherwise resolve to freed memory).
class t_LinkTable {
public:
    /// Keeps the first new address of an old one within each type's entry.
    void Add(t_SMetaType* type, void* newAddress, std::uintptr_t old);
    /// The first entry in order that takes part (exact type, or with `inherited` every entry whose
    /// type inherits from `type`, every entry at all for a null `type`) and holds `old`.
    void* Find(t_SMetaType* type, std::uintptr_t old, bool inherited);

    std::size_t Mark() const { return i_log.size(); }
    void RollBack(std::size_t mark);
    void Commit() { i_log.clear(); }

private:
    struct t_Entry {
        t_SMetaType* type;
        t_LinkIndex pairs;
    };

    t_Entry& EntryFor(t_SMetaType* type);
    /// The entries that take part in a walk, in order; the answer for the last query is kept until an
    /// entry is added, since a link pass asks the same question for every object.
    const std::vector<t_Entry*>& Walk(t_SMetaType* type, bool inherited);

    std::vector<std::unique_ptr<t_Entry>> i_entries;
    std::vector<std::pair<t_Entry*, std::uintptr_t>> i_log;
    t_Entry* i_last = nullptr; // the entry used most recently, checked before the walk
    std::vector<t_Entry*> i_walk;
    t_SMetaType* i_walkType = nullptr;
    bool i_walkInherited = false;
    std::size_t i_walkEntries = 0; // entries when i_walk was made; 0 = none made
};

/// The registered t_StreamObjectLinks of loaded objects, per type; owns them.
class t_ObjectLinkTable {
public:
    void Add(t_SMetaType* type, t_StreamObjectLinks* links);
    /// The first links registered for `object` under exactly `type`, or null.
    t_StreamObjectLinks* Find(t_SMetaType* type, void* object);

    std::size_t Mark() const { return i_log.size(); }
    void RollBack(std::size_t mark);
    void Commit() { i_log.clear(); }

private:
    struct t_Entry {
        t_SMetaType* type;
        std::vector<std::unique_ptr<t_StreamObjectLinks>> links;
        t_AddressMap<t_StreamObjectLinks*> byObject;
    };

    t_Entry* Entry(t_SMetaType* type);

    std::vector<std::unique_ptr<t_Entry>> i_entries;
    std::vector<t_Entry*> i_log;
};
