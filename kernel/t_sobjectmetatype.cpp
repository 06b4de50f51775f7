/*
 * Implements the meta type built from a constant t_Ondrel_omt_Info record: each virtual uses the
 * record's string or function when both exist, else an empty string or null. Meta data is a flat
 * array of key/data pairs, searched linearly and sized in blocks of 32 by SetCount.
 * Ondrel_ObtainMetaType creates the type once per static slot and remembers that slot, which the
 * destructor clears so the next call builds a new type.
 */
#include <Ondrel/t_sobjectmetatype.h>

#include <algorithm>

namespace {

constexpr int MetaDataBlock = 32;

const char emptyString[1] = "";

} // namespace

t_SObjectMetaType::t_SObjectMetaType(const t_Ondrel_omt_Info* info) : i_info(info) {}

t_SObjectMetaType::~t_SObjectMetaType() {
    // SetCount(0) frees the entry array.
    SetCount(0);
    // The slot is cleared only while it still names this type.
    if (i_holder && *i_holder == this)
        *i_holder = nullptr;
}

const char* t_SObjectMetaType::ID() {
    return i_info && i_info->ID ? i_info->ID : emptyString;
}

const char* t_SObjectMetaType::Name() {
    return i_info && i_info->Name ? i_info->Name : emptyString;
}

t_SMetaType* t_SObjectMetaType::Parent() {
    return i_info && i_info->Parent ? i_info->Parent() : nullptr;
}

void* t_SObjectMetaType::New(void* param) {
    return i_info && i_info->New ? i_info->New(param) : nullptr;
}

void t_SObjectMetaType::Delete(void* object) {
    if (!i_info)
        return;
    if (i_info->Delete) {
        i_info->Delete(object);
        return;
    }
    // Without its own Delete, the request passes to the parent's Delete; a root type without one
    // does nothing.
    if (t_SMetaType* parent = Parent())
        parent->Delete(object);
}

bool t_SObjectMetaType::AddMetaData(int key, void* data) {
    if (GetMetaDataIndex(key) >= 0)
        return false;
    SetCount(i_count + 1);
    i_entries[i_count - 1] = {key, data};
    return true;
}

bool t_SObjectMetaType::DeleteMetaData(int key, void* data) {
    const int index = GetMetaDataIndex(key);
    if (index < 0 || i_entries[index].data != data)
        return false;
    // Later entries slide down one place, keeping their order, so first-match lookups are
    // unchanged.
    std::copy(&i_entries[index + 1], &i_entries[i_count], &i_entries[index]);
    SetCount(i_count - 1);
    return true;
}

void* t_SObjectMetaType::GetMetaDataByType(int key) {
    const int index = GetMetaDataIndex(key);
    return index >= 0 ? i_entries[index].data : nullptr;
}

t_Ondrel_omt_Info t_SObjectMetaType::TypeInfo() const {
    return i_info ? *i_info : t_Ondrel_omt_Info{};
}

int t_SObjectMetaType::GetMetaDataIndex(int key) const {
    for (int i = 0; i < i_count; ++i)
        if (i_entries[i].key == key)
            return i;
    return -1;
}

void t_SObjectMetaType::SetCount(int count) {
    count = std::max(count, 0);
    // Example: count 33 gives capacity 64, and count 0 gives 0, which frees the array.
    const int capacity = (count + MetaDataBlock - 1) / MetaDataBlock * MetaDataBlock;
    if (capacity != i_capacity) {
        auto entries = capacity ? std::make_unique<t_Entry[]>(capacity) : nullptr;
        std::copy_n(i_entries.get(), std::min(i_count, count), entries.get());
        i_entries = std::move(entries);
        i_capacity = capacity;
    }
    // Slots exposed by growth are zeroed; AddMetaData then fills the last one.
    for (int i = i_count; i < count; ++i)
        i_entries[i] = {};
    i_count = count;
}

t_SMetaType* Ondrel_ObtainMetaType(t_SMetaType*& slot, const t_Ondrel_omt_Info& info) {
    if (slot)
        return slot;
    // The parent's meta type is obtained first, so it enters the global table before its child.
    if (info.Parent)
        info.Parent();
    auto* type = new t_SObjectMetaType(&info);
    type->i_holder = &slot;
    slot = type;
    return slot;
}
