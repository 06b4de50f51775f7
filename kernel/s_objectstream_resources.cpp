// The table of named resources a file carries beside its objects.
#include <Ondrel/s_objectstream.h>

#include "s_objectstream_p.h"

#include <cstdint>

namespace {
// Bytes of the smallest resource entry: type, ID, value and an empty name's length.
constexpr long MinResourceEntry = 16;
} // namespace

// Returns the new entry's index, -1 for a null type and -2 when the ID is already present, so IDs
// stay unique across the table while names may repeat. The ID and value are narrowed to 32 bits as
// they are stored.
int s_ObjectStream::AddResource(t_SMetaType* type, long id, long value, const std::string& name) {
    if (!type)
        return -1;
    if (GetResourceByID(id) >= 0)
        return -2;
    i_resources.push_back({type, static_cast<std::int32_t>(id), static_cast<std::int32_t>(value), name});
    return ResourceCount() - 1;
}

void s_ObjectStream::DelResource(int index) {
    if (index >= 0 && index < ResourceCount())
        i_resources.erase(i_resources.begin() + index);
}

// Linear search in which the first entry with this ID wins; returns -1 when no entry has it.
int s_ObjectStream::GetResourceByID(long id) const {
    for (int i = 0; i < ResourceCount(); ++i)
        if (i_resources[i].id == id)
            return i;
    return -1;
}

// Scans from `from` (a negative start counts as 0) for an entry with exactly this name. A non-null
// type also requires the entry's type to inherit from it. Calling again with the last hit plus one
// walks through entries that share a name.
int s_ObjectStream::GetResourceByName(t_SMetaType* type, const std::string& name, int from) const {
    for (int i = from < 0 ? 0 : from; i < ResourceCount(); ++i) {
        const t_Resource& resource = i_resources[i];
        if (resource.name == name && (!type || (resource.type && resource.type->InheritsFrom(type))))
            return i;
    }
    return -1;
}

// An out-of-range index yields an entry with a null type, zeros and an empty name instead of
// failing.
s_ObjectStream::t_Resource s_ObjectStream::Resource(int index) const {
    if (index < 0 || index >= ResourceCount())
        return {nullptr, 0, 0, {}};
    return i_resources[index];
}

// Layout is a size word, an entry count, then per entry three DWORDs (type identity, ID, value)
// and the name as a length-prefixed string. Two entries named "a" and "bc" take 4 + 12 + 5 + 12 +
// 6 = 39 bytes after the size word.
long s_ObjectStream::WriteResources() {
    const long start = BeginSizeWord();
    long size = 0;
    int index = 0;
    try {
        const auto count = static_cast<std::int32_t>(i_resources.size());
        size += WriteDWord(&count, 1);
        for (; index < count; ++index) {
            const t_Resource& resource = i_resources[index];
            const std::uint32_t words[3] = {TypeIdentity(resource.type), static_cast<std::uint32_t>(resource.id),
                                            static_cast<std::uint32_t>(resource.value)};
            size += WriteDWord(words, 3);
            size += WriteString(resource.name);
        }
    } catch (e_ObjectStream* error) {
        DoError(Ondrel_seResourceException, nullptr, StreamNumber(index), error);
    }
    // The size word counts only the bytes after itself, hence the 4. On a mismatch, size 0 is
    // stored and EndSizeWord moves back to just after the size word, so whatever is written next
    // overwrites the entries.
    if (size + 4 != Position() - start) {
        DoError(Ondrel_seResourceSize, nullptr, nullptr, nullptr);
        size = 0;
    }
    return EndSizeWord(start, size);
}

// Returns the declared size plus 4 and leaves the position at the section's declared end whether
// the entries parsed, threw, or over- or under-ran. The caller can therefore always go on with the
// next section.
long s_ObjectStream::ReadResources() {
    std::uint32_t size = 0;
    ReadDWord(&size, 1);
    const long start = Position();
    const long end = start + static_cast<long>(size);
    try {
        ReadResourceEntries();
    } catch (e_ObjectStream* error) {
        DoError(Ondrel_seLoadException, nullptr, nullptr, error);
        // A table that failed halfway is emptied rather than kept partial.
        ClearResources();
        SetPosition(end);
        return size + 4L;
    }
    if (Position() != end) {
        DoError(Ondrel_seObjectSize, nullptr, nullptr, nullptr);
        SetPosition(end);
    }
    return size + 4L;
}

void s_ObjectStream::ReadResourceEntries() {
    std::int32_t count = 0;
    ReadDWord(&count, 1);
    // Refused before the table grows: the entries could not fit in what remains of the file.
    if (count > Remaining() / MinResourceEntry) {
        DoError(Ondrel_seObjectSize, nullptr, nullptr, nullptr);
        count = 0;
    }
    // A negative count gives an empty table. Every slot starts with a null type, so entries not
    // reached before a throw stay empty until ClearResources.
    i_resources.assign(count > 0 ? count : 0, t_Resource{nullptr, 0, 0, {}});
    for (int i = 0; i < ResourceCount(); ++i) {
        t_Resource& resource = i_resources[i];
        std::uint32_t words[3] = {};
        ReadDWord(words, 3);
        // An identity that LinkData cannot turn into a type is reported, but the entry is kept
        // with a null type, so its ID, value and name are still read.
        resource.type = static_cast<t_SMetaType*>(LinkData(nullptr, IdentityAddress(words[0]), false));
        if (!resource.type)
            DoError(Ondrel_seTypeUnresolved, nullptr, StreamNumber(i), nullptr);
        resource.id = static_cast<std::int32_t>(words[1]);
        resource.value = static_cast<std::int32_t>(words[2]);
        ReadString(&resource.name);
    }
}
