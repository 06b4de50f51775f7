// The splitter's own part of its record: seven settings, then (partner identity, kind) pairs.
#include <VornType/vornsplitter.h>

#include <Ondrel/s_objectstream.h>
#include <VornType/sq_access.h>
#include <VornType/sqtypes_widget.h>

#include <cstdint>

namespace {

constexpr int pairBytes = 8;

long WriteWords(s_ObjectStream* stream, std::initializer_list<std::int32_t> words) {
    long bytes = 0;
    for (const std::int32_t word : words)
        bytes += stream->WriteDWord(&word, 1);
    return bytes;
}

long ReadWord(s_ObjectStream* stream, std::int32_t& word) {
    word = 0;
    return stream->ReadDWord(&word, 1);
}

} // namespace

long VornSplitter::StreamSave(s_ObjectStream* stream) {
    long bytes = WriteWords(stream, {i_vertical ? 1 : 0, i_position, i_size, i_minPosition, i_maxPosition,
                                     i_bevelType, i_active ? 1 : 0, std::int32_t(i_widgets.size())});
    // A partner is named by the stream's 32-bit identity of the widget, the number its own record carries.
    for (const t_Partner& partner : i_widgets)
        bytes += WriteWords(
            stream, {std::int32_t(stream->Identity(static_cast<const void*>(partner.widget))), partner.kind});
    return bytes;
}

long VornSplitter::StreamLoad(s_ObjectStream* stream) {
    Clear();
    std::int32_t words[8] = {};
    long bytes = 0;
    for (std::int32_t& word : words)
        bytes += ReadWord(stream, word);
    i_vertical = words[0] != 0;
    i_position = words[1];
    i_size = words[2];
    i_minPosition = words[3];
    i_maxPosition = words[4];
    i_bevelType = words[5];
    i_active = words[6] != 0;
    const std::int32_t count = words[7];
    // Divided, never multiplied: a count the rest of the file cannot hold is refused before anything grows.
    if (count < 0 || count > stream->Remaining() / pairBytes) {
        stream->ReportDataError(Ondrel_seNegativeCount, GetTypeByQObject(this), this);
        return bytes;
    }
    i_widgets.reserve(std::size_t(count));
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t identity = 0, kind = 0;
        bytes += ReadWord(stream, identity) + ReadWord(stream, kind);
        i_widgets.push_back({nullptr, kind, std::uint32_t(identity)});
    }
    return bytes;
}

long VornSplitter::StreamLink(s_ObjectStream* stream) {
    long linked = 0;
    for (t_Partner& partner : i_widgets) {
        if (partner.identity == 0) continue;
        void* const address =
            stream->LinkData(SMetaType_QWidget(), s_ObjectStream::IdentityAddress(partner.identity), true);
        partner.identity = 0;
        partner.widget = qobject_cast<QWidget*>(static_cast<QObject*>(address));
        if (partner.widget) ++linked;
    }
    // A partner the file does not hold cannot be named: it is dropped rather than kept as a hole.
    std::erase_if(i_widgets, [](const t_Partner& partner) { return partner.widget == nullptr; });
    // Linked partners are watched like added ones, so a deleted one leaves the list.
    for (const t_Partner& partner : i_widgets)
        Watch(partner.widget);
    return linked;
}
