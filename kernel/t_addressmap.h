// A flat hash map keyed by addresses and identities, for the stream's per-object tables: one probe
// sequence in two arrays, no allocation per entry. Key 0 marks a free slot and is never stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Value> class t_AddressMap {
public:
    /// The value stored under `key`, or null.
    Value* Find(std::uintptr_t key) {
        if (key == 0 || i_keys.empty())
            return nullptr;
        for (std::size_t slot = Home(key);; slot = (slot + 1) & i_mask) {
            if (i_keys[slot] == key)
                return &i_values[slot];
            if (i_keys[slot] == 0)
                return nullptr;
        }
    }

    /// Stores `value` unless `key` is 0 or already present (the first value stays); returns the stored
    /// value and whether it was inserted now.
    std::pair<Value*, bool> Insert(std::uintptr_t key, Value value) {
        if (key == 0)
            return {nullptr, false};
        if ((i_count + 1) * 4 > i_keys.size() * 3)
            Grow();
        std::size_t slot = Home(key);
        for (; i_keys[slot] != 0; slot = (slot + 1) & i_mask)
            if (i_keys[slot] == key)
                return {&i_values[slot], false};
        i_keys[slot] = key;
        i_values[slot] = std::move(value);
        ++i_count;
        return {&i_values[slot], true};
    }

    /// Removes `key`, moving later entries of its probe run back so that lookups stay correct.
    void Erase(std::uintptr_t key) {
        if (!Find(key))
            return;
        std::size_t hole = Home(key);
        while (i_keys[hole] != key)
            hole = (hole + 1) & i_mask;
        for (std::size_t next = (hole + 1) & i_mask; i_keys[next] != 0; next = (next + 1) & i_mask) {
            const std::size_t home = Home(i_keys[next]);
            const bool movable = hole < next ? (home <= hole || home > next) : (home <= hole && home > next);
            if (movable) {
                i_keys[hole] = i_keys[next];
                i_values[hole] = std::move(i_values[next]);
                hole = next;
            }
        }
        i_keys[hole] = 0;
        i_values[hole] = Value();
        --i_count;
    }

    std::size_t Size() const { return i_count; }

    void Clear() {
        i_keys.clear();
        i_values.clear();
        i_count = 0;
        i_mask = 0;
        i_shift = 64;
    }

private:
    std::size_t Home(std::uintptr_t key) const {
        // Fibonacci hashing: the top bits of the product mix every bit of the key.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> i_shift);
    }

    void Grow() {
        std::vector<std::uintptr_t> keys(i_keys.empty() ? 16 : i_keys.size() * 2, 0);
        std::vector<Value> values(keys.size());
        keys.swap(i_keys);
        values.swap(i_values);
        i_mask = i_keys.size() - 1;
        i_shift = 64;
        for (std::size_t size = i_keys.size(); size > 1; size >>= 1)
            --i_shift;
        i_count = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != 0)
                Insert(keys[i], std::move(values[i]));
    }

    std::vector<std::uintptr_t> i_keys;
    std::vector<Value> i_values;
    std::size_t i_count = 0;
    std::size_t i_mask = 0;
    int i_shift = 64;
};
