#include "t_pointertable_p.h"

namespace {

constexpr std::size_t initialCapacity = 64;

} // namespace

std::size_t t_PointerTable::Home(const void* key) const {
    // Objects are at least 16-byte aligned: drop the bits that never vary, then spread the rest.
    const std::uint64_t bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) >> 4;
    return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> 32) & i_mask;
}

std::size_t t_PointerTable::Probe(const void* key) const {
    std::size_t index = Home(key);
    while (i_slots[index].key && i_slots[index].key != key)
        index = (index + 1) & i_mask;
    return index;
}

void t_PointerTable::Grow() {
    const std::size_t oldCapacity = i_slots ? i_mask + 1 : 0;
    std::unique_ptr<t_Slot[]> old = std::move(i_slots);
    const std::size_t capacity = oldCapacity ? oldCapacity * 2 : initialCapacity;
    i_slots = std::make_unique<t_Slot[]>(capacity); // value-initialised: every slot free
    i_mask = capacity - 1;
    for (std::size_t index = 0; index < oldCapacity; ++index)
        if (old[index].key)
            i_slots[Probe(old[index].key)] = old[index];
}

void t_PointerTable::Set(const void* key, void* value) {
    if (!key)
        return;
    if (!i_slots || (i_count + 1) * 2 > i_mask + 1)
        Grow();
    t_Slot& slot = i_slots[Probe(key)];
    if (!slot.key) {
        slot.key = key;
        ++i_count;
    }
    slot.value = value;
}

void t_PointerTable::Remove(const void* key) {
    if (!key || !i_slots)
        return;
    std::size_t hole = Probe(key);
    if (!i_slots[hole].key)
        return;
    if (--i_count == 0) {
        i_slots.reset();
        i_mask = 0;
        return;
    }
    // Backward shift: every later entry of the run whose home does not lie between the hole and itself
    // moves into the hole, so no probe ever stops early at a slot that was emptied.
    i_slots[hole].key = nullptr;
    for (std::size_t index = (hole + 1) & i_mask; i_slots[index].key; index = (index + 1) & i_mask) {
        const std::size_t home = Home(i_slots[index].key);
        const bool movable = hole <= index ? (home <= hole || home > index) : (home <= hole && home > index);
        if (!movable)
            continue;
        i_slots[hole] = i_slots[index];
        i_slots[index].key = nullptr;
        hole = index;
    }
}

void* t_PointerTable::Find(const void* key) const {
    if (!key || !i_slots)
        return nullptr;
    const t_Slot& slot = i_slots[Probe(key)];
    return slot.key ? slot.value : nullptr;
}

bool t_PointerTable::Contains(const void* key) const {
    return key && i_slots && i_slots[Probe(key)].key;
}
