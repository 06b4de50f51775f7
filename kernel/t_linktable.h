// The tables a reading stream fills: old identities to new addresses per type, and the registered
// links of loaded objects. Both keep the first match of a walk in entry order, found by hashing.
#pragma once

#include "t_addressmap.h"
#include "t_streamobjectlinks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class t_SMetaType;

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
        t_AddressMap<void*> pairs;
    };

    t_Entry& EntryFor(t_SMetaType* type);

    std::vector<std::unique_ptr<t_Entry>> i_entries;
    std::vector<std::pair<t_Entry*, std::uintptr_t>> i_log;
    t_Entry* i_last = nullptr; // the entry used most recently, checked before the walk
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
        t_AddressMap<t_StreamObjectLinks*, 4> byObject;
    };

    t_Entry* Entry(t_SMetaType* type);

    std::vector<std::unique_ptr<t_Entry>> i_entries;
    std::vector<t_Entry*> i_log;
};
