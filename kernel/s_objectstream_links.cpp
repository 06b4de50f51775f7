// Links between loaded objects and the stream managers that save, load and link them.
#include <Ondrel/s_objectstream.h>

#include "s_objectstream_p.h"
#include <Ondrel/t_sobjectmetatype.h>

#include <cstdint>

namespace {
std::uintptr_t Key(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address);
}

// Counts registrations and removals of managers, so that a stream's cache of the managers it found
// knows when to forget them.
constinit unsigned managerChanges = 0;
} // namespace

// ---- Links ----

void s_ObjectStream::AddLink(t_SMetaType* type, void* newAddress, void* oldAddress) {
    if (!newAddress || !oldAddress || i_linkLock >= 1 || !i_open)
        return;
    i_open->links.Add(type, newAddress, Key(oldAddress));
}

void* s_ObjectStream::LinkData(t_SMetaType* type, void* oldAddress, bool inherited) {
    if (!oldAddress || !i_open)
        return nullptr;
    return i_open->links.Find(type, Key(oldAddress), inherited);
}

long s_ObjectStream::LinkObject(t_SMetaType* type, void* object, void* param) {
    if (!type || !object)
        return 0;
    const t_StreamManager manager = ManagerOf(type);
    return manager ? manager(object, this, Ondrel_smLink, param) : 0;
}

void s_ObjectStream::UnlockLinks() {
    if (i_linkLock > i_linkLockBase)
        --i_linkLock;
}

void s_ObjectStream::AddObjectLinks(t_SMetaType* type, t_StreamObjectLinks* links) {
    if (!links)
        return;
    if (!i_open) {
        delete links; // the stream owns what it is given, even when there is nothing to keep it in
        return;
    }
    i_open->objectLinks.Add(type, links);
}

t_StreamObjectLinks* s_ObjectStream::GetObjectLinks(t_SMetaType* type, void* object) {
    return i_open ? i_open->objectLinks.Find(type, object) : nullptr;
}

// ---- Stream managers ----

void s_ObjectStream::RegisterManager(t_SMetaType* type, t_StreamManager manager) {
    if (!type || !manager)
        return;
    type->AddMetaData(Ondrel_mdStreamManager, reinterpret_cast<void*>(manager));
    ++managerChanges;
}

void s_ObjectStream::UnRegisterManager(t_SMetaType* type) {
    if (!type)
        return;
    type->DeleteMetaData(Ondrel_mdStreamManager, type->GetMetaDataByType(Ondrel_mdStreamManager));
    ++managerChanges;
}

// Every record and every link asks for its type's manager: the answer of the ancestor walk is kept
// per type while the file is open.
t_StreamManager s_ObjectStream::ManagerOf(t_SMetaType* type) {
    if (!i_open || !type)
        return GetManagerByType(type);
    t_OpenFile& open = *i_open;
    if (open.managerChanges != managerChanges) {
        open.managers.Clear();
        open.managerChanges = managerChanges;
    }
    if (t_StreamManager* known = open.managers.Find(Key(type)))
        return *known;
    const t_StreamManager manager = GetManagerByType(type);
    open.managers.Insert(Key(type), manager);
    return manager;
}

t_StreamManager s_ObjectStream::GetManagerByType(t_SMetaType* type) {
    for (; type; type = type->Parent())
        if (void* manager = type->GetMetaDataByType(Ondrel_mdStreamManager))
            return reinterpret_cast<t_StreamManager>(manager);
    return nullptr;
}

long s_ObjectStream::CallInheritedManager(t_SMetaType* type, void* object, s_ObjectStream* stream, int operation,
                                          void* param) {
    const t_StreamManager manager = type ? GetManagerByType(type->Parent()) : nullptr;
    return manager ? manager(object, stream, operation, param) : 0;
}

t_StreamObjectParams* s_ObjectStream::FindObjectParamsByType(t_SMetaType* type, void* params) {
    for (auto* record = static_cast<t_StreamObjectParams*>(params); record;
         record = static_cast<t_StreamObjectParams*>(record->next))
        if (record->type == type)
            return record;
    return nullptr;
}

long s_ObjectStream::DefaultManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    auto* target = static_cast<s_Object*>(object);
    if (!target)
        return 0;
    switch (operation) {
    case Ondrel_smInit: return target->Stream_Init(stream, param);
    case Ondrel_smVersion: return target->Stream_Version(stream, param);
    case Ondrel_smSave: return target->Stream_Save(stream, param);
    case Ondrel_smLoad: return target->Stream_Load(stream, param);
    case Ondrel_smLink: return target->Stream_Link(stream, param);
    default: return 0;
    }
}
