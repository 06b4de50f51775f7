/*
 * Walks an object-stream file held in memory and prints its structure. Run checks the header, lets
 * LearnTypeNames fill the identity-to-name map from the type tree in a silent pre-pass, rewinds to
 * the first section and then prints each section in file order until the end tag. A section is a
 * tag, a 32-bit size and that many bytes. Records and type branches recurse, both bounded by the
 * stream's maximum depth, and every inconsistency throws t_InspectError, which ends the walk.
 */
#include "t_inspector.h"

#include <Ondrel/stream_format.h>

#include <cstring>

namespace {
// Deepest nesting the inspector follows, as the stream does.
constexpr int MaxDepth = Ondrel_StreamMaxDepth;

const char* SectionName(std::uint32_t tag) {
    switch (tag) {
    case Ondrel_tagObjects: return "objects";
    case Ondrel_tagTypeTree: return "type tree";
    case Ondrel_tagResources: return "resources";
    default: return "unknown";
    }
}
} // namespace

void t_Inspector::Run() {
    i_out << "file: " << i_cursor.Size() << " bytes\n";
    Header();
    // The first section's offset is kept because the pre-pass moves the cursor through the file.
    const std::size_t first = i_cursor.Position();
    LearnTypeNames();
    i_cursor.Seek(first);
    for (;;) {
        const std::size_t offset = i_cursor.Position();
        const std::uint32_t tag = i_cursor.U32();
        if (tag == Ondrel_tagEnd) {
            i_out << "end tag at " << offset << "\n";
            return;
        }
        const t_Section section{tag, offset, i_cursor.U32()};
        i_out << "section " << SectionName(tag) << " (tag " << tag << ") at " << offset << ", size " << section.size
              << "\n";
        if (tag == Ondrel_tagObjects)
            Objects(section);
        else if (tag == Ondrel_tagTypeTree)
            TypeTree(section, true);
        else if (tag == Ondrel_tagResources)
            Resources(section);
        // The 8 bytes are the tag and the size field. For example, a section at 100 with size 40
        // puts the next tag at 148. This seek also skips unknown tags, and bytes a handler left
        // unread.
        i_cursor.Seek(offset + 8 + section.size);
    }
}

// A quiet pass that reads the type tree first, so that records can show their type names; its
// errors are reported when the walk in file order reaches them.
void t_Inspector::LearnTypeNames() {
    // Only the first type tree is read; any error here is swallowed, and records whose types were
    // never learnt print "?".
    try {
        for (;;) {
            const std::size_t offset = i_cursor.Position();
            const std::uint32_t tag = i_cursor.U32();
            if (tag == Ondrel_tagEnd)
                return;
            const t_Section section{tag, offset, i_cursor.U32()};
            if (tag == Ondrel_tagTypeTree) {
                TypeTree(section, false);
                return;
            }
            i_cursor.Seek(offset + 8 + section.size);
        }
    } catch (const t_InspectError&) {
    }
}

void t_Inspector::Header() {
    const std::string magic = i_cursor.Raw(sizeof Ondrel_StreamMagic);
    if (std::memcmp(magic.data(), Ondrel_StreamMagic, sizeof Ondrel_StreamMagic) != 0)
        throw t_InspectError(Ondrel_seMagic, 0, "not an object-stream file (magic differs)");
    // The flag word is always read most significant first, before the byte order is known; only
    // the order bit may be set.
    const std::uint32_t flag = i_cursor.BigEndian32();
    if (flag & ~Ondrel_StreamOrderBit)
        throw t_InspectError(Ondrel_seFlags, 8, "unknown flag bits");
    // With the order bit clear, every later value is read most significant first.
    i_cursor.SetSwap((flag & Ondrel_StreamOrderBit) == 0);
    const std::string name = i_cursor.Str();
    const std::string id = i_cursor.Str();
    i_out << "header: byte order " << (i_cursor.Swap() ? "most" : "least") << " significant first, name \"" << name
          << "\", class \"" << id << "\"\n";
    // The reported offset is 12 + 4 + the name's length, which places the class string's length
    // field right after the name.
    if (id != "Ondrel::s_ObjectStream")
        throw t_InspectError(Ondrel_seClassID, 12 + 4 + name.size(), "unknown stream class");
}

std::string t_Inspector::TypeName(std::uint32_t identity) const {
    const auto it = i_typeNames.find(identity);
    return it == i_typeNames.end() ? "?" : it->second;
}

// Records fill the section back to back, and each Record call leaves the cursor at its record's
// end.
void t_Inspector::Objects(const t_Section& section) {
    const std::size_t end = section.offset + 8 + section.size;
    i_cursor.Seek(section.offset + 8);
    while (i_cursor.Position() < end)
        Record(i_cursor.Position(), end, 1);
}

// Prints the record at `start`, then its children as its offset index lists them.
void t_Inspector::Record(std::size_t start, std::size_t limit, int depth) {
    // A record is a 4-byte size that counts the bytes after itself, then type, identity, version
    // and data size, giving a 20-byte header. Next come the data and then an offset index. An
    // empty record has size 16, no data and no index.
    i_cursor.Seek(start);
    const std::uint32_t size = i_cursor.U32();
    const std::uint32_t type = i_cursor.U32();
    const std::uint32_t identity = i_cursor.U32();
    const auto version = static_cast<std::int32_t>(i_cursor.U32());
    const std::uint32_t dataSize = i_cursor.U32();
    const bool empty = size == 16 && dataSize == 0;
    // For example, an empty record at 100 has size 16, so it ends at 120.
    const std::size_t end = start + 4 + size;
    i_out << Indent(depth) << "record at " << start << ": type " << type << " (" << TypeName(type)
          << "), identity " << identity << ", version " << version << ", data " << dataSize
          << (empty ? " (empty)" : "") << "\n";
    // A non-empty record needs dataSize + 16 < size, which leaves room for the index count after
    // the data; the 64-bit sum cannot overflow.
    if (depth > MaxDepth || (!empty && std::uint64_t{dataSize} + 16 >= size) || end > limit || end > i_cursor.Size())
        throw t_InspectError(Ondrel_seRecordHeader, start, "inconsistent record header");
    if (!empty) {
        i_cursor.Seek(start + 20 + dataSize);
        const std::uint32_t count = i_cursor.U32();
        // The room left is clamped at 0 so that it cannot wrap when the count lies past the
        // record's end.
        const std::size_t left = end > i_cursor.Position() ? end - i_cursor.Position() : 0;
        // Each offset takes 4 bytes, so count cannot exceed left / 4; an empty index is rejected.
        if (count == 0 || count > left / 4)
            throw t_InspectError(Ondrel_seRecordHeader, start, "bad offset index");
        std::vector<std::uint32_t> offsets(count);
        for (std::uint32_t& offset : offsets)
            offset = i_cursor.U32();
        // Children lie inside the data, one after another, so every byte is visited once.
        std::size_t next = start + 20;
        // Entry 0 of the index is never followed as a child.
        for (std::size_t i = 1; i < offsets.size(); ++i) {
            // Each child must start at or after the previous child's end and inside this record's
            // data.
            if (offsets[i] < next || offsets[i] >= start + 20 + dataSize)
                throw t_InspectError(Ondrel_seRecordHeader, start, "child offset out of order or outside the data");
            Record(offsets[i], start + 20 + dataSize, depth + 1);
            next = i_cursor.Position();
        }
    }
    // Seeking to the declared end skips any bytes between the last child and the end of the
    // record.
    i_cursor.Seek(end);
}

// The tree must use exactly the section's size; a shorter or longer walk throws after the branches
// are read.
void t_Inspector::TypeTree(const t_Section& section, bool print) {
    i_cursor.Seek(section.offset + 8);
    const std::size_t end = i_cursor.Position() + section.size;
    TypeBranch(end, 0, print);
    if (i_cursor.Position() != end)
        throw t_InspectError(Ondrel_seTypeTreeSize, section.offset, "type tree size mismatch");
}

// A branch holds its identity, id string, name string, use count and child count, and then, for
// each child, a 4-byte size followed by the child's branch. The depth-0 root is recorded as a name
// but never printed.
void t_Inspector::TypeBranch(std::size_t end, int depth, bool print) {
    const std::size_t start = i_cursor.Position();
    const std::uint32_t identity = i_cursor.U32();
    const std::string id = i_cursor.Str();
    const std::string name = i_cursor.Str();
    const std::uint32_t uses = i_cursor.U32();
    const auto count = static_cast<std::int32_t>(i_cursor.U32());
    i_typeNames[identity] = name;
    if (print && depth > 0)
        i_out << Indent(depth) << name << " \"" << id << "\": identity " << identity << ", used " << uses
              << " times\n";
    const std::size_t left = end > i_cursor.Position() ? end - i_cursor.Position() : 0;
    // Every child needs at least its 4-byte size field, which bounds count by left / 4.
    if (count < 0 || static_cast<std::size_t>(count) > left / 4 || depth > MaxDepth)
        throw t_InspectError(Ondrel_seTypeCount, start, "bad child count");
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint32_t size = i_cursor.U32();
        const std::size_t childEnd = i_cursor.Position() + size;
        if (childEnd > end)
            throw t_InspectError(Ondrel_seTypeTreeSize, start, "child larger than its parent");
        TypeBranch(childEnd, depth + 1, print);
        // Each child must use exactly the bytes its size field claims.
        if (i_cursor.Position() != childEnd)
            throw t_InspectError(Ondrel_seTypeTreeSize, start, "type branch size mismatch");
    }
}

// Entries are type, id, value and name; an oversized count has no bound of its own, but each read
// is checked, so it ends in a short read, and a negative count reads no entries.
void t_Inspector::Resources(const t_Section& section) {
    i_cursor.Seek(section.offset + 8);
    const std::size_t end = i_cursor.Position() + section.size;
    const auto count = static_cast<std::int32_t>(i_cursor.U32());
    i_out << "  " << count << " entries\n";
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t at = i_cursor.Position();
        const std::uint32_t type = i_cursor.U32();
        const auto id = static_cast<std::int32_t>(i_cursor.U32());
        const auto value = static_cast<std::int32_t>(i_cursor.U32());
        const std::string name = i_cursor.Str();
        i_out << "  [" << i << "] at " << at << ": type " << type << " (" << TypeName(type) << "), id " << id
              << ", value " << value << ", name \"" << name << "\"\n";
    }
    // The bytes read must match the section size exactly.
    if (i_cursor.Position() != end)
        throw t_InspectError(Ondrel_seObjectSize, section.offset, "resource section size mismatch");
}
