// A flat table from pointers to pointers: open addressing with linear probing, so a lookup is one hash
// and a short scan of adjacent slots, and an entry costs no allocation of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

/// Keys are non-null pointers; a value may be anything. The storage grows by doubling at half load and
/// is released when the last entry goes, so an empty table holds no memory.
class t_PointerTable {
public:
    t_PointerTable() = default;
    t_PointerTable(const t_PointerTable&) = delete;
    t_PointerTable& operator=(const t_PointerTable&) = delete;

    /// Adds or replaces; a null key is ignored.
    void Set(const void* key, void* value);
    /// Nothing when the key is absent.
    void Remove(const void* key);
    /// Null when the key is absent (or null).
    void* Find(const void* key) const;
    bool Contains(const void* key) const;
    std::size_t Count() const { return i_count; }

private:
    struct t_Slot {
        const void* key; // null: free
        void* value;
    };

    std::size_t Home(const void* key) const;
    /// The slot holding `key`, or the free slot where the probe for it ends; needs storage.
    std::size_t Probe(const void* key) const;
    void Grow();

    std::unique_ptr<t_Slot[]> i_slots;
    std::size_t i_mask = 0; // capacity - 1; capacity is a power of two
    std::size_t i_count = 0;
};
