// Object records: the object stack and writing records.
#include <Ondrel/s_objectstream.h>

#include "s_objectstream_p.h"

#include <cstdint>
#include <iterator>

// ---- The object stack ----

int s_ObjectStream::AddItem(t_SMetaType* type, void* object, long position) {
    i_stack.push_back({type, object, 0, static_cast<std::int32_t>(position), i_objectLevel});
    return static_cast<int>(i_stack.size()) - 1;
}

void s_ObjectStream::DelItems(int count) {
    i_stack.resize(count > 0 ? count : 0, t_ObjectStackItem{});
}

long s_ObjectStream::SaveItems(int index) {
    const auto count = static_cast<std::uint32_t>(i_stack.size() - index);
    // The count and the offsets go out as one write while they fit a small buffer (most records
    // have a handful of children).
    std::uint32_t words[32];
    if (count < std::size(words)) {
        words[0] = count;
        for (std::uint32_t i = 0; i < count; ++i)
            words[i + 1] = static_cast<std::uint32_t>(i_stack[index + i].position);
        return WriteDWord(words, static_cast<int>(count + 1));
    }
    long bytes = WriteDWord(&count, 1);
    for (std::size_t i = index; i < i_stack.size(); ++i)
        bytes += WriteDWord(&i_stack[i].position, 1);
    return bytes;
}

s_ObjectStream::t_ObjectStackItem s_ObjectStream::StackItem(int depth) const {
    if (depth < 0 || depth >= StackCount())
        return {};
    return i_stack[i_stack.size() - 1 - depth];
}

int s_ObjectStream::FindStackObject(void* object) const {
    for (int depth = 0; depth < StackCount(); ++depth)
        if (i_stack[i_stack.size() - 1 - depth].object == object)
            return depth;
    return -1;
}

int s_ObjectStream::FindStackObjectParent(int depth) const {
    if (depth < 0 || depth >= StackCount())
        return -1;
    const int level = StackItem(depth).level;
    for (int d = depth + 1; d < StackCount(); ++d)
        if (StackItem(d).level == level - 1)
            return d;
    return -1;
}

s_ObjectStream::t_ObjectStackItem s_ObjectStream::GetStackItemByObject(void* object) const {
    return StackItem(FindStackObject(object));
}

// ---- Writing ----

long s_ObjectStream::WriteObject(t_SMetaType* type, void* object, void* param) {
    const long start = Position();
    const int index = AddItem(type, object, start);
    ++i_objectLevel;
    long size = 0;
    try {
        size = WriteRecord(index, type, object, param);
    } catch (e_ObjectStream*) {
        EndRecord(index, start, true);
        throw;
    } catch (...) {
        EndRecord(index, start, true);
        // Reported from inside the handler: unless intercepted, the foreign exception goes on.
        DoError(Ondrel_seWriteForeign, type, object, nullptr);
        return 0;
    }
    EndRecord(index, start + size, false);
    // Between records the window goes to the file once it is large; the header words of records
    // still open before it are then patched in place, a few short writes per flush.
    if (i_open)
        i_open->file.Release(Ondrel_StreamWindowLimit);
    return size;
}

// Positions at `end`, restores the level and keeps this record's item as the topmost one for its
// parent's offset index. A failure of the first record since Open marks the file as failed.
void s_ObjectStream::EndRecord(int index, long end, bool failed) {
    if (failed && index == 0)
        i_failed = true;
    i_objectLevel = i_stack[index].level;
    DelItems(index + 1);
    if (i_open)
        i_open->file.Seek(end);
}

// The header goes out whole with placeholders; its size, version and data size are patched in place
// once known, so the record is written front to back without moving the position.
long s_ObjectStream::WriteRecord(int index, t_SMetaType* type, void* object, void* param) {
    const long start = i_stack[index].position;
    const std::uint32_t typeID = TypeIdentity(type);
    const std::uint32_t header[5] = {0, typeID, RecordIdentity(type, object), 0, 0};
    WriteDWord(header, 5);
    const long dataStart = start + 16;

    std::int32_t version = 0;
    long size = 0;
    bool saved = false;
    if (object && !type) {
        DoError(Ondrel_seNoType, nullptr, object, nullptr);
    } else if (object) {
        const t_StreamManager manager = ManagerOf(type);
        if (!manager) {
            DoError(Ondrel_seWriteNoManager, type, object, nullptr);
        } else {
            version = static_cast<std::int32_t>(VersionOf(manager, type, object, param));
            saved = SaveData(manager, type, object, param, dataStart, size);
        }
    }

    long recordSize = 16;
    if (saved)
        recordSize += size + SaveItems(index); // SaveData left the position right after the data
    else
        SetPosition(start + 4 + recordSize);
    // The whole header again in one piece: one patch, in the window or (once written out) in the file.
    const std::uint32_t done[5] = {static_cast<std::uint32_t>(recordSize), header[1], header[2],
                                   static_cast<std::uint32_t>(version), saved ? static_cast<std::uint32_t>(size) : 0};
    Patch(start, done, sizeof done);
    if (type)
        NoteTypeUse(type);
    return recordSize + 4;
}

long s_ObjectStream::VersionOf(t_StreamManager manager, t_SMetaType* type, void* object, void* param) {
    bool failed = false;
    long version = 0;
    try {
        version = manager(object, this, Ondrel_smVersion, param);
    } catch (e_ObjectStream* error) {
        delete error;
        failed = true;
    } catch (...) {
        failed = true;
    }
    if (failed)
        DoError(Ondrel_seVersionException, type, object, nullptr);
    return failed ? 0 : version;
}

bool s_ObjectStream::SaveData(t_StreamManager manager, t_SMetaType* type, void* object, void* param,
                              long dataStart, long& size) {
    try {
        size = manager(object, this, Ondrel_smSave, param);
    } catch (e_ObjectStream* error) {
        DoError(Ondrel_seSaveException, type, object, error);
        SetPosition(dataStart + 4);
        return false;
    }
    if (Position() != dataStart + 4 + size) {
        DoError(Ondrel_seSaveSize, type, object, nullptr);
        return false;
    }
    if (size == 0) {
        DoError(Ondrel_seSaveEmpty, type, object, nullptr);
        return false;
    }
    return true;
}

void s_ObjectStream::NoteTypeUse(t_SMetaType* type) {
    t_OpenFile& open = *i_open;
    // Records of one type mostly follow each other: the last entry is tried before the table.
    if (!open.typeUses.empty() && open.typeUses[open.lastTypeUse].first == type) {
        ++open.typeUses[open.lastTypeUse].second;
        return;
    }
    auto [index, added] =
        open.typeUseIndex.Insert(reinterpret_cast<std::uintptr_t>(type), open.typeUses.size());
    if (added)
        open.typeUses.emplace_back(type, 0);
    ++open.typeUses[*index].second;
    open.lastTypeUse = *index;
}
