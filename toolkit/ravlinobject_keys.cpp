// Application data stored on an object under 32-bit keys. Values are whole words: applications keep
// pointers there, and the remove procedure gets the whole value back.
#include <Ravlin/ravlinobject.h>

#include "ravlinobject_p.h"

int RavlinObject::FindKey(std::uint32_t key) const {
    const std::vector<t_KeyEntry>& keys = RareView().keys;
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (keys[index].key == key)
            return int(index);
    return -1;
}

void RavlinObject::CallRemoveProc(const t_KeyEntry& entry) {
    if (entry.value && entry.removeProc)
        entry.removeProc(this, int(entry.key), reinterpret_cast<void*>(entry.value));
}

void RavlinObject::SetKeyData(std::uint32_t key, std::intptr_t value) {
    const int index = FindKey(key);
    if (index < 0) {
        Rare().keys.push_back(t_KeyEntry{key, value, nullptr});
        return;
    }
    // The procedure may store or remove keys itself: copy the entry and look the key up again after.
    const t_KeyEntry old = Rare().keys[std::size_t(index)];
    CallRemoveProc(old);
    const int now = FindKey(key);
    if (now >= 0)
        Rare().keys[std::size_t(now)].value = value;
}

void RavlinObject::RemoveKeyData(std::uint32_t key) {
    const int index = FindKey(key);
    if (index < 0)
        return;
    const t_KeyEntry old = Rare().keys[std::size_t(index)];
    CallRemoveProc(old);
    const int now = FindKey(key);
    if (now >= 0)
        Rare().keys.erase(Rare().keys.begin() + now);
}

std::intptr_t RavlinObject::KeyData(std::uint32_t key) const {
    const int index = FindKey(key);
    return index < 0 ? 0 : RareView().keys[std::size_t(index)].value;
}

void RavlinObject::SetKeyRemoveProc(std::uint32_t key, xv_key_remove_proc procedure) {
    const int index = FindKey(key);
    if (index >= 0)
        Rare().keys[std::size_t(index)].removeProc = procedure;
}

xv_key_remove_proc RavlinObject::KeyRemoveProc(std::uint32_t key) const {
    const int index = FindKey(key);
    return index < 0 ? nullptr : RareView().keys[std::size_t(index)].removeProc;
}

void RavlinObject::FreeKeyData() {
    // Moved out first: a remove procedure that touches the object's keys finds none.
    if (!i_rare)
        return;
    std::vector<t_KeyEntry> keys;
    keys.swap(i_rare->keys);
    for (const t_KeyEntry& entry : keys)
        CallRemoveProc(entry);
}
