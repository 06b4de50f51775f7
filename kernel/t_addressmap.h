// A flat hash map keyed by addresses and identities, for the stream's per-object tables: linear
// probing over one array of slots kept at most half full, no allocation per entry. Key 0 marks a
// free slot and is never stored.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Value> class t_AddressMap {
public:
    /// The value stored under `key`, or null.
    Value* Find(std::uintptr_t key) {
        if (key == 0 || i_slots.empty())
            return nullptr;
        for (std::size_t slot = Home(key);; slot = (slot + 1) & i_mask) {
            if (i_slots[slot].key == key)
                return &i_slots[slot].value;
            if (i_slots[slot].key == 0)
                return nullptr;
        }
    }

    /// Stores `value` unless `key` is 0 or already present (the first value stays); returns the stored
    /// value and whether it was inserted now.
    std::pair<Value*, bool> Insert(std::uintptr_t key, Value value) {
        if (key == 0)
            return {nullptr, false};
        if ((i_count + 1) * 2 > i_slots.size())
            Grow();
        std::size_t slot = Home(key);
        for (; i_slots[slot].key != 0; slot = (slot + 1) & i_mask)
            if (i_slots[slot].key == key)
                return {&i_slots[slot].value, false};
        i_slots[slot] = {key, std::move(value)};
        ++i_count;
        return {&i_slots[slot].value, true};
    }

    /// Removes `key`, moving later entries of its probe run back so that lookups stay correct.
    void Erase(std::uintptr_t key) {
        if (!Find(key))
            return;
        std::size_t hole = Home(key);
        while (i_slots[hole].key != key)
            hole = (hole + 1) & i_mask;
        for (std::size_t next = (hole + 1) & i_mask; i_slots[next].key != 0; next = (next + 1) & i_mask) {
            const std::size_t home = Home(i_slots[next].key);
            const bool movable = hole < next ? (home <= hole || home > next) : (home <= hole && home > next);
            if (movable) {
                i_slots[hole] = std::move(i_slots[next]);
                hole = next;
            }
        }
        i_slots[hole] = t_Slot();
        --i_count;
    }

    std::size_t Size() const { return i_count; }

    void Clear() {
        i_slots.clear();
        i_count = 0;
        i_mask = 0;
        i_shift = 64;
    }

private:
    std::size_t Home(std::uintptr_t key) const {
        // Fibonacci hashing: the top bits of the product depend on every bit of the key, so keys
        // in runs or strides (identities, aligned addresses) spread evenly over the slots.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> i_shift);
    }

    void Grow() {
        std::vector<t_Slot> old(i_slots.empty() ? 16 : i_slots.size() * 2);
        old.swap(i_slots);
        i_mask = i_slots.size() - 1;
        i_shift = 64 - std::countr_zero(i_slots.size());
        i_count = 0;
        for (t_Slot& slot : old)
            if (slot.key != 0)
                Insert(slot.key, std::move(slot.value));
    }

    struct t_Slot {
        std::uintptr_t key = 0;
        Value value{};
    };

    std::vector<t_Slot> i_slots;
    std::size_t i_count = 0;
    std::size_t i_mask = 0;
    int i_shift = 64;
};
