// Identities of written objects: stamps on kernel objects, flat tables for everything else.
#include <Ondrel/s_objectstream.h>

#include "s_objectstream_p.h"
#include "t_objectpool_p.h"

#include <cstdint>
#include <limits>

namespace {
// One open stream at a time stamps kernel objects; each takes a new session number, so the stamps
// of every earlier stream are stale without being cleared. Numbers are never used twice: once they
// run out, streams name every object from their tables.
constinit std::uint32_t lastSession = 0;
constinit bool stampsTaken = false;

std::uintptr_t Key(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}
} // namespace

void s_ObjectStream::t_OpenFile::TakeStamps() {
    if (stampsTaken || lastSession == std::numeric_limits<std::uint32_t>::max())
        return;
    stampsTaken = true;
    session = ++lastSession;
}

s_ObjectStream::t_OpenFile::~t_OpenFile() {
    if (session != 0)
        stampsTaken = false;
}

std::uint32_t s_ObjectStream::NewIdentity() {
    return i_open->nextIdentity++;
}

// A meta type is never a kernel object, so its number lives in a table of its own; a type named
// as an untyped pointer first keeps the number it got then.
std::uint32_t s_ObjectStream::TypeIdentity(const t_SMetaType* type) {
    if (!type || !i_open)
        return 0;
    t_OpenFile& open = *i_open;
    // Records of one type mostly follow each other; a type's number never changes once given.
    if (type == open.lastNamedType)
        return open.lastTypeIdentity;
    std::uint32_t identity = 0;
    if (std::uint32_t* known = open.typeIdentities.Find(Key(type))) {
        identity = *known;
    } else {
        std::uint32_t* untyped = open.identities.Size() ? open.identities.Find(Key(type)) : nullptr;
        identity = untyped ? *untyped : NewIdentity();
        open.typeIdentities.Insert(Key(type), identity);
    }
    open.lastNamedType = type;
    open.lastTypeIdentity = identity;
    return identity;
}

std::uint32_t s_ObjectStream::Identity(const void* pointer) {
    if (!pointer || !i_open)
        return 0;
    t_OpenFile& open = *i_open;
    if (std::uint32_t* type = open.typeIdentities.Find(Key(pointer)))
        return *type;
    if (open.stampedInTable < open.stamped.size() && !open.identities.Find(Key(pointer)))
        TableStamps();
    auto [identity, added] = open.identities.Insert(Key(pointer), open.nextIdentity);
    if (added)
        NewIdentity();
    return *identity;
}

std::uint32_t s_ObjectStream::Identity(const s_Object* object) {
    if (!object || !i_open)
        return 0;
    t_OpenFile& open = *i_open;
    if (open.session == 0)
        return Identity(static_cast<const void*>(object));
    // A pooled object's stamp lies in its chunk's dense table, cleared for each session; others
    // carry theirs with the session that gave it.
    if (std::uint32_t* const pooled = Ondrel_PoolStamp(object, open.session)) {
        if (*pooled == 0)
            *pooled = StampIdentity(object);
        return *pooled;
    }
    if (object->i_streamSession != open.session) {
        object->i_streamIdentity = StampIdentity(object);
        object->i_streamSession = open.session;
    }
    return object->i_streamIdentity;
}

void s_ObjectStream::ForeseeIdentity(const s_Object* object) {
    if (!object || !i_open || i_open->session == 0)
        return;
    const std::uint32_t* const pooled = Ondrel_PoolStamp(object, i_open->session);
    __builtin_prefetch(pooled ? pooled : &object->i_streamSession, 1);
}

// The number for a kernel object this session has not stamped yet. Identities start at 1, so a
// zero stamp always means "not named".
std::uint32_t s_ObjectStream::StampIdentity(const s_Object* object) {
    t_OpenFile& open = *i_open;
    // Named as an untyped pointer before: that number stays.
    std::uint32_t* untyped = open.identities.Size() ? open.identities.Find(Key(object)) : nullptr;
    if (untyped)
        return *untyped;
    const std::uint32_t identity = NewIdentity();
    open.stamped.emplace_back(object, identity);
    return identity;
}

// Enters the stamps given since the last call into the untyped table.
void s_ObjectStream::TableStamps() {
    t_OpenFile& open = *i_open;
    for (; open.stampedInTable < open.stamped.size(); ++open.stampedInTable) {
        const auto& [object, identity] = open.stamped[open.stampedInTable];
        open.identities.Insert(Key(object), identity);
    }
}

// The record's object is a kernel object when its type descends from s_Object; the answer is kept
// for the type, since records of one type tend to follow each other.
std::uint32_t s_ObjectStream::RecordIdentity(t_SMetaType* type, const void* object) {
    if (!object || !i_open)
        return 0;
    t_OpenFile& open = *i_open;
    if (type != open.lastRecordType) {
        open.lastRecordType = type;
        open.lastRecordTypeStamps = type && type->InheritsFrom(s_Object::SMetaType_s_Object());
    }
    return open.lastRecordTypeStamps ? Identity(static_cast<const s_Object*>(object)) : Identity(object);
}
