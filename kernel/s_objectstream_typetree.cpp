// The stream's tree of types: built from the records written and stored when the file is closed;
// read when a file is opened and matched against the registry of the running process.
#include <Ondrel/s_objectstream.h>

#include <Ondrel/registry.h>
#include "s_objectstream_p.h"
#include <Ondrel/t_sobjectmetatype.h>

#include <cstdint>

namespace {

s_DataBranch* NewTypeBranch() {
    return static_cast<s_DataBranch*>((new s_DataBranch)->Create(nullptr));
}
} // namespace

// Recurses to the root first, so ancestors exist before the node. Adding C, whose parent is B,
// whose parent is A, finds or creates A, then B under A, then C under B. `uses` is added at every
// level, so a branch's value is its own uses plus those of all its descendants.
s_DataBranch* s_ObjectStream::AddTypeToTree(t_SMetaType* type, int uses) {
    t_SMetaType* const parentType = type->Parent();
    s_DataBranch* const parent = parentType ? AddTypeToTree(parentType, uses) : i_open->typeTree.get();
    s_DataBranch* node = parent->FindChildBranchByData(type);
    if (!node) {
        node = NewTypeBranch();
        node->SetData(type);
        parent->Add(node);
    }
    node->SetValue(node->Value() + uses);
    return node;
}

// ---- Writing ----

long s_ObjectStream::WriteTreeType() {
    s_DataBranch* const root = i_open->typeTree.get();
    // Per-type record counts gathered while objects were written become the branch values.
    for (const auto& [type, uses] : i_open->typeUses)
        AddTypeToTree(type, uses);
    // A resource keeps its type only when the type is in the tree, even if no record has it.
    for (const t_Resource& resource : i_resources)
        if (resource.type)
            AddTypeToTree(resource.type, 0);

    const long start = BeginSizeWord();
    long size = 0;
    try {
        size = WriteTypeBranch(root);
    } catch (e_ObjectStream* error) {
        DoError(Ondrel_seTypeTreeException, nullptr, root, error);
        SetPosition(start);
        size = 0;
    }
    // A zero size stores an empty tree, and EndSizeWord leaves the position just after its size
    // word.
    if (size + 4 != Position() - start) {
        DoError(Ondrel_seTypeTreeSize, nullptr, root, nullptr);
        size = 0;
    }
    return EndSizeWord(start, size);
}

// Record layout is the identity DWORD, ID string, name string, value DWORD and child count DWORD,
// then each child as a size word plus its own record. The root may have no type and is written
// with empty strings. Returns the bytes of this record without any size word in front of it.
long s_ObjectStream::WriteTypeBranch(s_DataBranch* branch) {
    auto* type = static_cast<t_SMetaType*>(branch->Data());
    const bool root = branch == i_open->typeTree.get();
    // Returning 0 makes WriteChildBranch rewind over the size word it reserved, so a typeless
    // branch leaves no bytes behind.
    if (!root && !type) {
        DoError(Ondrel_seTypeBranchEmpty, nullptr, branch, StreamNumber(branch->Index()));
        return 0;
    }
    const long start = Position();
    const std::uint32_t identity = TypeIdentity(type);
    WriteDWord(&identity, 1);
    WriteString(type ? type->ID() : "");
    WriteString(type ? type->Name() : "");
    const std::int32_t value = branch->Value();
    WriteDWord(&value, 1);
    // The count goes out as 0 and is patched once the children are done, because dropped children
    // are not counted. With three children where the second fails, 2 is stored.
    const long countAt = Position();
    std::int32_t written = 0;
    WriteDWord(&written, 1);
    for (int i = 0; i < branch->Count(); ++i)
        if (s_DataBranch* child = Ondrel_AsDataBranch(branch->Child(i)))
            WriteChildBranch(child, i, written);
    const long end = Position();
    SetPosition(countAt);
    WriteDWord(&written, 1);
    SetPosition(end);
    return end - start;
}

// Writes one child's size and record; a failed child is dropped and its bytes overwritten later.
long s_ObjectStream::WriteChildBranch(s_DataBranch* child, int index, int& written) {
    const long start = BeginSizeWord();
    long size = 0;
    try {
        size = WriteTypeBranch(child);
    } catch (e_ObjectStream* error) {
        DoError(Ondrel_seTypeTreeException, nullptr, child, error);
        size = 0;
    }
    // Checked only for non-zero sizes, since zero already means the child is being dropped.
    if (size != 0 && size + 4 != Position() - start) {
        DoError(Ondrel_seTypeTreeSize, nullptr, child->Parent(), StreamNumber(index));
        size = 0;
    }
    // Rewinding to the size word lets the next child, or the parent's patched count and closing
    // position, overwrite the dropped child's bytes.
    if (size == 0) {
        SetPosition(start);
        return 0;
    }
    ++written;
    return EndSizeWord(start, size);
}

// ---- Reading ----

long s_ObjectStream::ReadTreeType() {
    s_DataBranch* const root = i_open->typeTree.get();
    // The root is emptied and its data cleared first, so nothing from an earlier tree survives
    // into this one.
    root->SetCount(0);
    root->SetData(nullptr);
    std::uint32_t size = 0;
    ReadDWord(&size, 1);
    const long start = Position();
    const long end = start + static_cast<long>(size);
    long consumed = 0;
    try {
        consumed = ReadTypeBranch(root);
    } catch (e_ObjectStream* error) {
        DoError(Ondrel_seTypeTreeException, nullptr, root, error);
        SetPosition(end);
        return size + 4L;
    }
    // The bytes the tree reports and the file position must both reach the declared end. On any
    // mismatch the position is forced there so the next section starts in the right place.
    if (consumed != static_cast<long>(size) || Position() != end) {
        DoError(Ondrel_seTypeTreeSize, nullptr, root, nullptr);
        SetPosition(end);
    }
    return size + 4L;
}

long s_ObjectStream::ReadTypeBranch(s_DataBranch* branch) {
    const long start = Position();
    std::uint32_t identity = 0;
    ReadDWord(&identity, 1);
    std::string id;
    std::string name;
    ReadString(&id);
    ReadString(&name);
    std::int32_t value = 0;
    ReadDWord(&value, 1);
    // Until LinkTypeBranch replaces it with a type of the running process, the branch data holds
    // the file's identity as an address.
    branch->SetData(IdentityAddress(identity));
    branch->SetValue(value);
    const bool isRoot = branch == i_open->typeTree.get();
    // A root stored with identity 0 counts as matched without a lookup. An unmatched branch keeps
    // its file name for the report, and its children are skipped by size below instead of being
    // read.
    const bool matched = (isRoot && identity == 0) || LinkTypeBranch(branch, id, name);
    if (!matched) {
        branch->SetName(name);
        DoError(Ondrel_seTypeUnknown, nullptr, branch, KeepErrorData(id.data(), id.size()));
    }
    std::int32_t count = 0;
    ReadDWord(&count, 1);
    // Every child takes at least its 4-byte size: a larger count cannot be real.
    if (count < 0 || count > Remaining() / 4) {
        DoError(Ondrel_seTypeCount, nullptr, branch, StreamNumber(count));
        // Stops without skipping the children's bytes; the enclosing size check in ReadChildBranch
        // or ReadTreeType repositions to the declared end.
        return Position() - start;
    }
    for (int i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        ReadDWord(&size, 1);
        // Remaining children are left unread; the enclosing size check moves the position past
        // them.
        if (size == 0) {
            DoError(Ondrel_seTypeBranchEmpty, nullptr, branch, StreamNumber(i));
            break;
        }
        if (matched)
            ReadChildBranch(branch, size, i);
        else
            SetPosition(Position() + static_cast<long>(size));
    }
    return Position() - start;
}

// The child is attached before its record is read so that LinkTypeBranch can reach the parent's
// type through it. On a size mismatch it is freed and the position set to the end of its declared
// bytes.
void s_ObjectStream::ReadChildBranch(s_DataBranch* branch, std::uint32_t size, int index) {
    const long start = Position();
    const long end = start + static_cast<long>(size);
    s_DataBranch* const child = NewTypeBranch();
    branch->Add(child);
    const long consumed = ReadTypeBranch(child);
    if (consumed != static_cast<long>(size) || Position() != end) {
        DoError(Ondrel_seTypeTreeSize, nullptr, branch, StreamNumber(index));
        SetPosition(end);
        child->Free();
    }
}

// Looks among the children of the parent type's registered branch (the registry root for top-level
// types) for the first one matching by ID or by name. The registered branch's data must equal the
// parent's type, so children of a parent that never linked always fail. On success the branch
// takes the running type, and AddLink records it beside the file identity.
bool s_ObjectStream::LinkTypeBranch(s_DataBranch* branch, std::string& id, std::string& name) {
    void* const identity = branch->Data();
    if (!identity)
        return false;
    s_DataBranch* const parent = Ondrel_AsDataBranch(branch->Parent());
    auto* parentType = parent ? static_cast<t_SMetaType*>(parent->Data()) : nullptr;
    auto* registered = static_cast<s_DataBranch*>(parentType ? parentType->GetMetaDataByType(Ondrel_mdTypeBranch)
                                                             : Ondrel_GetTypeRoot());
    if (!registered || registered->Data() != parentType)
        return false;
    for (int i = 0; i < registered->Count(); ++i) {
        s_DataBranch* candidate = Ondrel_AsDataBranch(registered->Child(i));
        auto* type = candidate ? static_cast<t_SMetaType*>(candidate->Data()) : nullptr;
        if (type && (id == type->ID() || name == type->Name())) {
            branch->SetData(type);
            AddLink(nullptr, type, identity);
            return true;
        }
    }
    return false;
}
