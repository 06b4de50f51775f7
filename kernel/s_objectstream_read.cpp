// Object records: reading and skipping them.
#include <Ondrel/s_objectstream.h>

#include "s_objectstream_p.h"

#include <cstdint>

s_ObjectStream::t_RecordHeader s_ObjectStream::ReadRecordHeader() {
    std::uint32_t words[5] = {};
    ReadDWord(words, 5);
    return {words[0], words[1], words[2], static_cast<std::int32_t>(words[3]), words[4]};
}

// A record must be consistent, lie inside the file and nest no deeper than a reader follows.
bool s_ObjectStream::HeaderFits(const t_RecordHeader& header, long start) {
    return header.Consistent() && i_open &&
           start + 4 + static_cast<long>(header.size) <= i_open->file.Size() &&
           i_objectLevel < Ondrel_StreamMaxDepth;
}

long s_ObjectStream::IgnoreObject() {
    const long start = Position();
    const t_RecordHeader header = ReadRecordHeader();
    if (!HeaderFits(header, start)) {
        DoError(Ondrel_seRecordHeader, nullptr, nullptr, nullptr);
        return 0;
    }
    SetPosition(start + 4 + header.size);
    return header.size + 4L;
}

s_ObjectStream::t_ObjectStackItem s_ObjectStream::GetNextObjectInfo() {
    const long start = Position();
    const t_RecordHeader header = ReadRecordHeader();
    SetPosition(start);
    if (!HeaderFits(header, start))
        DoError(Ondrel_seRecordHeader, nullptr, nullptr, nullptr);
    auto* type = static_cast<t_SMetaType*>(LinkData(nullptr, IdentityAddress(header.typeID), false));
    if (!type) {
        DoError(Ondrel_seTypeUnresolved, nullptr, IdentityAddress(header.objectID), nullptr);
        type = static_cast<t_SMetaType*>(IdentityAddress(header.typeID));
    }
    return {type, IdentityAddress(header.objectID), header.version, static_cast<std::int32_t>(start), i_objectLevel};
}

long s_ObjectStream::ReadObject(t_SMetaType* expected, void** object, void* param) {
    if (!object)
        return IgnoreObject();
    const int lock = i_linkLock;
    const int lockBase = i_linkLockBase;
    i_linkLockBase = i_linkLock;
    const long start = Position();
    const int index = AddItem(expected, nullptr, start);
    const t_RecordHeader header = ReadRecordHeader();
    if (!HeaderFits(header, start)) {
        DelItems(index);
        i_linkLockBase = lockBase;
        DoError(Ondrel_seRecordHeader, expected, *object, nullptr);
        return 0;
    }
    ++i_objectLevel;
    const long end = start + 4 + header.size;
    try {
        if (!header.Empty() || header.objectID != 0)
            LoadRecord(index, expected, object, param, header, lock);
    } catch (e_ObjectStream*) {
        i_linkLock = lock;
        i_linkLockBase = lockBase;
        EndRecord(index, end, true);
        throw;
    } catch (...) {
        i_linkLock = lock;
        i_linkLockBase = lockBase;
        EndRecord(index, end, true);
        DoError(Ondrel_seReadForeign, expected, nullptr, nullptr);
        return header.size + 4L;
    }
    i_linkLock = lock;
    i_linkLockBase = lockBase;
    EndRecord(index, end, false);
    if (i_objectLevel == 0) {
        i_open->links.Commit();
        i_open->objectLinks.Commit();
    }
    return header.size + 4L;
}

// Whether a record of `type` may be read where `expected` is asked for. A reader asks the same of
// every child of a node, so the last answer is kept.
bool s_ObjectStream::TypeFits(t_SMetaType* type, t_SMetaType* expected) {
    if (!i_open)
        return type->InheritsFrom(expected);
    t_OpenFile& open = *i_open;
    if (type != open.fitType || expected != open.fitExpected) {
        open.fitType = type;
        open.fitExpected = expected;
        open.fits = type->InheritsFrom(expected);
    }
    return open.fits;
}

// Resolves the record's type and loads its object; an intercepted refusal goes on to the link.
void s_ObjectStream::LoadRecord(int index, t_SMetaType* expected, void** object, void* param,
                                const t_RecordHeader& header, int lockOnEntry) {
    auto* type = static_cast<t_SMetaType*>(LinkData(nullptr, IdentityAddress(header.typeID), false));
    if (!type) {
        DoError(Ondrel_seTypeUnresolved, expected, *object, nullptr);
        return;
    }
    if (header.objectID == 0) {
        DoError(Ondrel_seNoIdentity, type, *object, nullptr);
        return;
    }
    if (!TypeFits(type, expected)) {
        DoError(Ondrel_seWrongType, expected, *object, type);
        return;
    }
    i_stack[index].type = type;
    const t_StreamManager manager = ManagerOf(type);
    if (!manager) {
        DoError(Ondrel_seReadNoManager, type, *object, nullptr);
        return;
    }
    if (header.Empty()) {
        DoError(Ondrel_seNoData, type, *object, object);
        if (*object)
            manager(*object, this, Ondrel_smInit, param);
    } else {
        LoadData(index, manager, type, object, param, header);
    }
    // The record itself is linked by the lock it was read under; a lock its own Load took covers
    // only its nested records.
    if (lockOnEntry == 0) {
        i_linkLock = lockOnEntry;
        AddLink(type, *object, IdentityAddress(header.objectID));
    }
}

// Creates the object when the caller has none and loads its data. A failed load resets the object
// and takes back the links of what it loaded; an object this call created is deleted when an error
// leaves here.
void s_ObjectStream::LoadData(int index, t_StreamManager manager, t_SMetaType* type, void** object, void* param,
                              const t_RecordHeader& header) {
    const long dataStart = Position();
    const long dataEnd = dataStart + static_cast<long>(header.dataSize);
    bool created = false;
    if (!*object) {
        *object = reinterpret_cast<void*>(manager(type, this, Ondrel_smCreate, param));
        if (!*object)
            *object = type->New(nullptr);
        created = *object != nullptr;
    }
    if (!*object) {
        // An abstract type: nothing can hold the data, which is skipped.
        DoError(Ondrel_seObjectSize, type, nullptr, nullptr);
        return;
    }
    i_stack[index].object = *object;
    const std::size_t linkMark = i_open->links.Mark();
    const std::size_t objectLinkMark = i_open->objectLinks.Mark();
    auto takeBackLinks = [&] {
        i_open->links.RollBack(linkMark);
        i_open->objectLinks.RollBack(objectLinkMark);
    };
    try {
        long amount = 0;
        try {
            amount = manager(*object, this, Ondrel_smLoad, param);
        } catch (e_ObjectStream* error) {
            takeBackLinks();
            DoError(Ondrel_seLoadException, type, *object, error);
            manager(*object, this, Ondrel_smInit, param);
            SetPosition(dataEnd);
            amount = header.dataSize;
        }
        if (Position() != dataStart + amount || amount != static_cast<long>(header.dataSize)) {
            takeBackLinks();
            DoError(Ondrel_seObjectSize, type, *object, nullptr);
            manager(*object, this, Ondrel_smInit, param);
        }
    } catch (...) {
        takeBackLinks();
        if (created) {
            type->Delete(*object);
            *object = nullptr;
            i_stack[index].object = nullptr;
        }
        throw;
    }
}
