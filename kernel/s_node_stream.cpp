// How trees of nodes save themselves into object streams and link after loading.
#include <Ondrel/s_node.h>

#include <Ondrel/s_objectstream.h>

#include <cstdint>

long s_Node::Stream_Init(s_ObjectStream* stream, void* param) {
    s_Object::Stream_Init(stream, param);
    SetCount(0);
    return 0;
}

long s_Node::Stream_Save(s_ObjectStream* stream, void* param) {
    long bytes = s_Object::Stream_Save(stream, param);
    const std::int32_t count = Count();
    bytes += stream->WriteDWord(&count, 1);
    s_Node* next = count > 0 ? Child(0) : nullptr;
    for (int i = 0; i < count; ++i) {
        s_Node* const child = next;
        // The next child prepares while this one is written.
        next = i + 1 < count ? Child(i + 1) : nullptr;
        if (next)
            next->Stream_Prepare(stream);
        bytes += child ? stream->WriteObject(child->SMetaType(), child, nullptr)
                       : stream->WriteObject(nullptr, nullptr, nullptr);
    }
    return bytes;
}

long s_Node::Stream_Load(s_ObjectStream* stream, void* param) {
    long bytes = s_Object::Stream_Load(stream, param);
    SetCount(0);
    std::int32_t count = 0;
    bytes += stream->ReadDWord(&count, 1);
    // Every slot is a record of at least 20 bytes: a larger count is damage, refused before the loop.
    if (count < 0 || count > stream->Remaining() / Ondrel_StreamRecordHeader) {
        stream->ReportDataError(Ondrel_seNegativeCount, SMetaType(), this);
        return bytes;
    }
    for (int i = 0; i < count; ++i) {
        void* loaded = nullptr;
        bytes += stream->ReadObject(SMetaType_s_Node(), &loaded, nullptr);
        auto* node = static_cast<s_Node*>(loaded);
        Add(node);
        // A child this node refuses would belong to no one: it is freed and its slot stays empty.
        if (node && node->Parent() != this) {
            node->Free();
            Add(nullptr);
        }
    }
    return bytes;
}

long s_Node::Stream_Link(s_ObjectStream* stream, void* param) {
    long result = s_Object::Stream_Link(stream, param);
    for (int i = 0; i < Count(); ++i)
        if (s_Node* const child = Child(i))
            result += stream->LinkObject(child->SMetaType(), child, nullptr);
    return result;
}
