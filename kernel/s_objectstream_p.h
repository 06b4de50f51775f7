// What an open object stream holds besides its plain fields: the file, the link tables, the
// identities it gave out and the type tree.
#pragma once

#include <Ondrel/s_databranch.h>
#include <Ondrel/s_objectstream.h>
#include <Ondrel/t_addressmap.h>
#include <Ondrel/t_linktable.h>
#include <Ondrel/t_streamfile.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct s_ObjectStream::t_OpenFile {
    t_OpenFile() = default;
    t_OpenFile(const t_OpenFile&) = delete;
    t_OpenFile& operator=(const t_OpenFile&) = delete;
    /// Gives the stamps back to the next stream that opens.
    ~t_OpenFile();
    /// Makes this file's identities stamps on kernel objects, unless another open file has them.
    void TakeStamps();

    t_StreamFile file;
    std::unique_ptr<s_DataBranch, t_FreeObject> typeTree;
    t_LinkTable links;
    t_ObjectLinkTable objectLinks;
    // Identities of meta types, and of every other pointer that carries no stamp.
    t_AddressMap<std::uint32_t> typeIdentities;
    t_AddressMap<std::uint32_t> identities;
    std::uint32_t nextIdentity = 1;
    // The type named last and its number.
    const t_SMetaType* lastNamedType = nullptr;
    std::uint32_t lastTypeIdentity = 0;
    // The session whose stamps are this file's identities; 0 when the tables alone name objects.
    std::uint32_t session = 0;
    // Stamped objects in stamping order. They enter `identities` only when an untyped pointer is
    // not found there, so that an object named through both overloads keeps one number.
    std::vector<std::pair<const void*, std::uint32_t>> stamped;
    std::size_t stampedInTable = 0;
    // Managers found per type, valid while no manager is registered or removed.
    t_AddressMap<t_StreamManager> managers;
    unsigned managerChanges = 0;
    // The last answer of TypeFits.
    t_SMetaType* fitType = nullptr;
    t_SMetaType* fitExpected = nullptr;
    bool fits = false;
    // Whether the objects of the type last written are kernel objects that can carry a stamp.
    t_SMetaType* lastRecordType = nullptr;
    bool lastRecordTypeStamps = false;
    // Records written per type, in the order their first record was finished; the type tree is built
    // from them when the file is closed, so writing a record costs no tree walk.
    std::vector<std::pair<t_SMetaType*, int>> typeUses;
    t_AddressMap<std::size_t> typeUseIndex;
    std::size_t lastTypeUse = 0;
};

/// The five header words of an object record.
struct s_ObjectStream::t_RecordHeader {
    std::uint32_t size = 0;
    std::uint32_t typeID = 0;
    std::uint32_t objectID = 0;
    std::int32_t version = 0;
    std::uint32_t dataSize = 0;

    /// A record written for a null object or without saved data.
    bool Empty() const { return size == 16 && dataSize == 0; }
    bool Consistent() const { return Empty() || std::uint64_t{dataSize} + 16 < size; }
};

/// A number an error hands out as its object or data.
inline void* StreamNumber(long value) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

/// Bytes the window may hold between records before it is written to the file.
inline constexpr long Ondrel_StreamWindowLimit = 1 << 20;
