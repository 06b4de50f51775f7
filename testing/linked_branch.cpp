/*
 * Gives the test branch a meta type and carries its one reference through the object stream.
 * Stream_Save writes the referred branch's identity after the base fields. Stream_Load reads it
 * back and registers a one-link holder with the stream, and Stream_Link later turns that identity
 * into a branch pointer. Load must run before Link on the same stream, because Link only finds the
 * holder that Load registered.
 */
#include "linked_branch.h"

#include <Ondrel/metatype_macros.h>
#include <Ondrel/s_objectstream.h>

#include <cstdint>

ONDREL_DEFINE_METATYPE(Test, t_LinkedBranch, s_DataBranch)

void* t_LinkedBranch::Create(void* param) {
    // Create resets the object, so the reference is cleared along with the base fields.
    ref = nullptr;
    return s_DataBranch::Create(param);
}

long t_LinkedBranch::Stream_Init(s_ObjectStream* stream, void* param) {
    ref = nullptr;
    return s_DataBranch::Stream_Init(stream, param);
}

long t_LinkedBranch::Stream_Save(s_ObjectStream* stream, void* param) {
    long bytes = s_DataBranch::Stream_Save(stream, param);
    const std::uint32_t identity = stream->Identity(ref);
    return bytes + stream->WriteDWord(&identity, 1);
}

long t_LinkedBranch::Stream_Load(s_ObjectStream* stream, void* param) {
    long bytes = s_DataBranch::Stream_Load(stream, param);
    std::uint32_t identity = 0;
    bytes += stream->ReadDWord(&identity, 1);
    auto* links = new t_StreamObjectLinks(this, 1);
    links->Link(0) = s_ObjectStream::IdentityAddress(identity);
    stream->AddObjectLinks(SMetaType_t_LinkedBranch(), links);
    return bytes;
}

long t_LinkedBranch::Stream_Link(s_ObjectStream* stream, void* param) {
    long result = s_DataBranch::Stream_Link(stream, param);
    if (t_StreamObjectLinks* links = stream->GetObjectLinks(SMetaType_t_LinkedBranch(), this)) {
        ref = static_cast<s_DataBranch*>(
            stream->LinkData(s_DataBranch::SMetaType_s_DataBranch(), links->Link(0), true));
        // The result counts one more when this object's links were found and resolved.
        ++result;
    }
    return result;
}

t_LinkedBranch* NewLinked(const char* name, s_Node* parent) {
    auto* branch = static_cast<t_LinkedBranch*>(t_LinkedBranch::SMetaType_t_LinkedBranch()->New(nullptr));
    branch->SetName(name);
    if (parent)
        parent->Add(branch);
    return branch;
}
