/*
 * Buffers a stdio file behind one in-memory window holding bytes from i_windowStart onward. Reads
 * refill the window at the current position in 64 KiB steps; writes extend the window and mark it
 * dirty. Flush writes a dirty window back and restarts it empty at the current position. Patch
 * rewrites earlier bytes, inside the window or straight to the file. i_fileSize tracks what
 * reached the file, and Size adds unflushed window bytes.
 */
#include <Ondrel/t_streamfile.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {
// Bytes fetched per refill when reading.
constexpr long ReadChunk = 64 * 1024;
} // namespace

t_StreamFile::~t_StreamFile() {
    Close();
}

bool t_StreamFile::Open(const char* name, int mode) {
    Close();
    // Mode 1 creates or empties a file for reading and writing; mode 2 opens an existing one
    // read-only.
    if (!name || (mode != 1 && mode != 2))
        return false;
    i_file = std::fopen(name, mode == 1 ? "wb+" : "rb");
    if (!i_file)
        return false;
    i_writable = mode == 1;
    // If the seek fails, the size stays 0; Flush and Fill seek again before touching the file.
    if (std::fseek(i_file, 0, SEEK_END) == 0)
        i_fileSize = std::max(0L, std::ftell(i_file));
    return true;
}

bool t_StreamFile::Close() {
    if (!i_file)
        return true;
    // Both steps run, so the handle is closed even when the flush fails.
    const bool flushed = Flush();
    const bool closed = std::fclose(i_file) == 0;
    i_file = nullptr;
    i_window.reset();
    i_capacity = i_windowSize = i_windowStart = i_position = i_fileSize = 0;
    i_dirty = i_writable = false;
    return flushed && closed;
}

bool t_StreamFile::InWindow(long position) const {
    return position >= i_windowStart && position < WindowEnd();
}

long t_StreamFile::Size() const {
    return std::max(i_fileSize, WindowEnd());
}

void t_StreamFile::Reserve(long size) {
    if (size <= i_capacity)
        return;
    // Capacity at least doubles and never drops below one read chunk; a 10-byte first write
    // reserves 65536 bytes.
    const long capacity = std::max(size, std::max(2 * i_capacity, ReadChunk));
    auto window = std::make_unique_for_overwrite<char[]>(capacity);
    if (i_windowSize)
        std::memcpy(window.get(), i_window.get(), i_windowSize);
    i_window = std::move(window);
    i_capacity = capacity;
}

// Writes the window back when it holds changes, then empties it at the current position.
bool t_StreamFile::Flush() {
    bool ok = true;
    if (i_dirty) {
        const auto size = static_cast<std::size_t>(i_windowSize);
        // The dirty flag clears whether or not the write succeeded, so a failed flush drops the
        // window's changes and reports false.
        ok = std::fseek(i_file, i_windowStart, SEEK_SET) == 0 && std::fwrite(i_window.get(), 1, size, i_file) == size;
        if (ok)
            i_fileSize = std::max(i_fileSize, WindowEnd());
        i_dirty = false;
    }
    i_windowSize = 0;
    i_windowStart = i_position;
    return ok;
}

bool t_StreamFile::Fill() {
    // A dirty window goes out before it is replaced; a read of zero bytes means end of file or an
    // error.
    if (!Flush() || std::fseek(i_file, i_position, SEEK_SET) != 0)
        return false;
    Reserve(ReadChunk);
    i_windowSize = static_cast<long>(std::fread(i_window.get(), 1, ReadChunk, i_file));
    i_windowStart = i_position;
    return i_windowSize > 0;
}

// Reads through as many windows as it takes.
long t_StreamFile::ReadAcross(void* buffer, long n) {
    if (!i_file || n <= 0)
        return 0;
    auto* out = static_cast<char*>(buffer);
    long done = 0;
    while (done < n) {
        // At end of file the loop stops, and the caller gets fewer than n bytes.
        if (!InWindow(i_position) && !Fill())
            break;
        const long offset = i_position - i_windowStart;
        const long take = std::min(n - done, i_windowSize - offset);
        std::memcpy(out + done, i_window.get() + offset, take);
        done += take;
        i_position += take;
    }
    return done;
}

// Writes at any position: outside the window, the window goes to the file first.
long t_StreamFile::WriteAnywhere(const void* buffer, long n) {
    if (!i_file || !i_writable || n < 0)
        return 0;
    // A position exactly at the window's end extends it; any other outside position flushes, which
    // re-anchors the window at i_position.
    if ((i_position < i_windowStart || i_position > WindowEnd()) && !Flush())
        return 0;
    const long offset = i_position - i_windowStart;
    Reserve(offset + n);
    std::memcpy(i_window.get() + offset, buffer, n);
    i_windowSize = std::max(i_windowSize, offset + n);
    i_dirty = true;
    i_position += n;
    return n;
}

bool t_StreamFile::Patch(long position, const void* buffer, long n) {
    if (!i_file || !i_writable || position < 0 || n < 0)
        return false;
    const long end = position + n;
    if (position >= i_windowStart && end <= WindowEnd()) {
        std::memcpy(i_window.get() + (position - i_windowStart), buffer, n);
        i_dirty = true;
        return true;
    }
    // Bytes that straddle the window's edge go out with the window first.
    if (end > i_windowStart && position < WindowEnd() && !Flush())
        return false;
    return WriteThrough(position, buffer, n);
}

// Writes straight to the file, beside a window that does not hold these bytes.
bool t_StreamFile::WriteThrough(long position, const void* buffer, long n) {
    const auto size = static_cast<std::size_t>(n);
    if (std::fseek(i_file, position, SEEK_SET) != 0 || std::fwrite(buffer, 1, size, i_file) != size)
        return false;
    i_fileSize = std::max(i_fileSize, position + n);
    return true;
}

bool t_StreamFile::Seek(long position) {
    if (!i_file || position < 0)
        return false;
    i_position = position;
    return true;
}

bool t_StreamFile::Release(long limit) {
    // A window of at most `limit` bytes is kept; a larger one is written back and emptied.
    return i_windowSize <= limit || Flush();
}

bool t_StreamFile::Truncate(long length) {
    // Window and stdio buffers must reach the file before ftruncate, or buffered bytes could land
    // past the new length afterward.
    if (!Flush() || std::fflush(i_file) != 0 || ftruncate(fileno(i_file), length) != 0)
        return false;
    i_fileSize = length;
    return true;
}
