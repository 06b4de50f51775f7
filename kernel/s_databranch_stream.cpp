// How named data branches save themselves into object streams.
#include <Ondrel/s_databranch.h>

#include <Ondrel/s_objectstream.h>

#include <cstdint>

// The base state is set first; this class then clears its own fields to match a fresh branch.
long s_DataBranch::Stream_Init(s_ObjectStream* stream, void* param) {
    const long result = s_Branch::Stream_Init(stream, param);
    i_name.clear();
    i_data = nullptr;
    i_value = 0;
    i_expanded = false;
    return result;
}

long s_DataBranch::Stream_Save(s_ObjectStream* stream, void* param) {
    long bytes = s_Branch::Stream_Save(stream, param);
    // Load reads the base's data, then the name, then the three words, in this same order;
    // changing the order on one side breaks what the other side reads.
    bytes += stream->WriteString(i_name);
    // The data pointer is the application's number; a file holds its low 32 bits.
    const std::uint32_t words[3] = {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(i_data)),
                                    static_cast<std::uint32_t>(i_value), i_expanded ? 1u : 0u};
    bytes += stream->WriteDWord(words, 3);
    return bytes;
}

void s_DataBranch::Stream_Prepare(s_ObjectStream* stream) {
    s_Branch::Stream_Prepare(stream);
    // Only a cache hint; it changes nothing in the branch or the stream.
    __builtin_prefetch(i_name.data());
}

long s_DataBranch::Stream_Load(s_ObjectStream* stream, void* param) {
    long bytes = s_Branch::Stream_Load(stream, param);
    bytes += stream->ReadString(&i_name);
    std::uint32_t words[3] = {};
    bytes += stream->ReadDWord(words, 3);
    i_data = s_ObjectStream::IdentityAddress(words[0]);
    // The value round-trips through the unsigned word, so negative values load back unchanged, and
    // any non-zero flag word reads as expanded.
    i_value = static_cast<std::int32_t>(words[1]);
    i_expanded = words[2] != 0;
    return bytes;
}
