// Raw access and the primitive values of the object stream. Every byte goes through Read or Write,
// the one place that checks for a file and for short transfers and reports them.
#include <Ondrel/s_objectstream.h>

#include "s_objectstream_p.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// Reads `count` values of `size` bytes, each reversed when the file has the other byte order.
template <class Stream> long ReadValues(Stream& stream, void* p, int count, int size, bool swap) {
    // Returns count × size whether or not Read delivered the bytes, since Read reports shortfalls
    // itself. With swapping, each value is read and reversed on its own, so 01 02 03 04 becomes 04
    // 03 02 01.
    if (count <= 0)
        return 0;
    const long total = static_cast<long>(count) * size;
    if (!swap) {
        stream.Read(p, total);
        return total;
    }
    auto* bytes = static_cast<unsigned char*>(p);
    for (int i = 0; i < count; ++i, bytes += size) {
        stream.Read(bytes, size);
        std::reverse(bytes, bytes + size);
    }
    return total;
}
} // namespace

// Returns n or 0. A missing file or short read goes to DoError, while n ≤ 0 returns 0 without
// touching the file or reporting anything.
long s_ObjectStream::Read(void* buffer, long n) {
    if (!i_open) {
        DoError(Ondrel_seReadNoFile, nullptr, nullptr, nullptr);
        return 0;
    }
    if (n <= 0)
        return 0;
    if (i_open->file.Read(buffer, n) != n) {
        DoError(Ondrel_seShortRead, nullptr, nullptr, nullptr);
        return 0;
    }
    return n;
}

long s_ObjectStream::Write(const void* buffer, long n) {
    if (!i_open) {
        DoError(Ondrel_seWriteNoFile, nullptr, nullptr, nullptr);
        return 0;
    }
    if (n <= 0)
        return 0;
    if (i_open->file.Write(buffer, n) != n) {
        DoError(Ondrel_seWriteFailed, nullptr, nullptr, nullptr);
        return 0;
    }
    return n;
}

// Overwrites n bytes already written at `position`; size words and record headers are filled in
// this way once their content is known.
void s_ObjectStream::Patch(long position, const void* bytes, long n) {
    if (!i_open) {
        DoError(Ondrel_seWriteNoFile, nullptr, nullptr, nullptr);
        return;
    }
    if (!i_open->file.Patch(position, bytes, n))
        DoError(Ondrel_seWriteFailed, nullptr, nullptr, nullptr);
}

// Origins 0, 1 and 2 count from the start, the current position and the end; any other origin
// fails. The result is the new position, or 0 on failure, which looks the same as a seek to offset
// 0.
long s_ObjectStream::Seek(long offset, int origin) {
    if (!i_open) {
        DoError(Ondrel_seWriteNoFile, nullptr, nullptr, nullptr);
        return 0;
    }
    t_StreamFile& file = i_open->file;
    const long base = origin == 0 ? 0 : origin == 1 ? file.Position() : origin == 2 ? file.Size() : -1;
    if (base < 0 || !file.Seek(base + offset)) {
        DoError(Ondrel_seWriteFailed, nullptr, nullptr, nullptr);
        return 0;
    }
    return file.Position();
}

long s_ObjectStream::Position() {
    return i_open ? i_open->file.Position() : 0;
}

void s_ObjectStream::SetPosition(long position) {
    Seek(position, 0);
}

// Never negative; a position past the end gives 0. Counts and lengths read from the file are
// bounded by this.
long s_ObjectStream::Remaining() {
    return i_open ? std::max(0L, i_open->file.Size() - i_open->file.Position()) : 0;
}

// Any non-zero byte reads as true, and 1 is returned even if Read failed.
long s_ObjectStream::ReadBool(bool& value) {
    unsigned char byte = 0;
    Read(&byte, 1);
    value = byte != 0;
    return 1;
}

long s_ObjectStream::WriteBool(bool value) {
    const unsigned char byte = value ? 1 : 0;
    Write(&byte, 1);
    return 1;
}

// Single bytes never need reordering.
long s_ObjectStream::ReadByte(void* p, int count) {
    return ReadValues(*this, p, count, 1, false);
}

long s_ObjectStream::ReadWord(void* p, int count) {
    return ReadValues(*this, p, count, 2, i_swap);
}

long s_ObjectStream::ReadDWord(void* p, int count) {
    return ReadValues(*this, p, count, 4, i_swap);
}

long s_ObjectStream::ReadQWord(void* p, int count) {
    return ReadValues(*this, p, count, 8, i_swap);
}

// Writes always use native byte order; only reads reorder, for files written in the other order.
long s_ObjectStream::WriteByte(const void* p, int count) {
    return count > 0 ? Write(p, count) : 0;
}

long s_ObjectStream::WriteWord(const void* p, int count) {
    return count > 0 ? Write(p, 2L * count) : 0;
}

long s_ObjectStream::WriteDWord(const void* p, int count) {
    return count > 0 ? Write(p, 4L * count) : 0;
}

long s_ObjectStream::WriteQWord(const void* p, int count) {
    return count > 0 ? Write(p, 8L * count) : 0;
}

long s_ObjectStream::ReadString(std::string* s) {
    std::int32_t length = 0;
    ReadDWord(&length, 1);
    // Checked before anything is allocated: a damaged length must not reserve memory it cannot fill.
    if (length < 0 || length > Ondrel_StreamMaxString || length > Remaining()) {
        s->clear();
        DoError(Ondrel_seStringLength, nullptr, nullptr, nullptr);
        // Only the length word has been consumed, so the position sits where the string's bytes
        // would begin.
        return 4;
    }
    s->resize(length);
    Read(s->data(), length);
    return length + 4L;
}

long s_ObjectStream::WriteString(const std::string& s) {
    std::int64_t length = static_cast<std::int64_t>(s.size());
    // An overlong string is cut to the limit, so the file keeps its prefix with a consistent
    // length.
    if (length > Ondrel_StreamMaxString) {
        DoError(Ondrel_seStringTooLong, nullptr, nullptr, nullptr);
        length = Ondrel_StreamMaxString;
    }
    const auto stored = static_cast<std::int32_t>(length);
    // A short string goes out with its length in one write.
    char joined[128];
    // Up to 124 bytes fit beside the 4-byte length in the 128-byte buffer. A 124-byte string is
    // one 128-byte write; a 125-byte string takes two writes. The copied length is in native
    // order, as WriteDWord would write it.
    if (stored <= static_cast<std::int32_t>(sizeof joined) - 4) {
        std::memcpy(joined, &stored, 4);
        std::memcpy(joined + 4, s.data(), static_cast<std::size_t>(stored));
        Write(joined, stored + 4L);
        return stored + 4L;
    }
    WriteDWord(&stored, 1);
    Write(s.data(), stored);
    return stored + 4L;
}

// Reserves a zero size word and returns its position. Pair it with EndSizeWord, which fills in the
// count of bytes written after the word.
long s_ObjectStream::BeginSizeWord() {
    const long start = Position();
    const std::uint32_t placeholder = 0;
    WriteDWord(&placeholder, 1);
    return start;
}

// Moves to start + 4 + size, so a size smaller than what was written discards the rest; size 0
// leaves the position right after the size word. Returns the size including the word.
long s_ObjectStream::EndSizeWord(long start, long size) {
    const auto stored = static_cast<std::uint32_t>(size);
    Patch(start, &stored, sizeof stored);
    SetPosition(start + 4 + size);
    return size + 4;
}
