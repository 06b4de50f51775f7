#include "t_streamfile.h"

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
    if (!name || (mode != 1 && mode != 2))
        return false;
    i_file = std::fopen(name, mode == 1 ? "wb+" : "rb");
    if (!i_file)
        return false;
    i_writable = mode == 1;
    if (std::fseek(i_file, 0, SEEK_END) == 0)
        i_fileSize = std::max(0L, std::ftell(i_file));
    return true;
}

bool t_StreamFile::Close() {
    if (!i_file)
        return true;
    const bool flushed = Flush();
    const bool closed = std::fclose(i_file) == 0;
    i_file = nullptr;
    i_window.clear();
    i_window.shrink_to_fit();
    i_windowStart = i_position = i_fileSize = 0;
    i_dirty = i_writable = false;
    return flushed && closed;
}

bool t_StreamFile::InWindow(long position) const {
    return position >= i_windowStart && position < i_windowStart + static_cast<long>(i_window.size());
}

long t_StreamFile::Size() const {
    return std::max(i_fileSize, i_windowStart + static_cast<long>(i_window.size()));
}

bool t_StreamFile::Flush() {
    if (!i_dirty) {
        i_window.clear();
        i_windowStart = i_position;
        return true;
    }
    const std::size_t size = i_window.size();
    const bool ok = std::fseek(i_file, i_windowStart, SEEK_SET) == 0 &&
                    std::fwrite(i_window.data(), 1, size, i_file) == size;
    if (ok)
        i_fileSize = std::max(i_fileSize, i_windowStart + static_cast<long>(size));
    i_dirty = false;
    i_window.clear();
    i_windowStart = i_position;
    return ok;
}

bool t_StreamFile::Fill() {
    if (!Flush() || std::fseek(i_file, i_position, SEEK_SET) != 0)
        return false;
    i_window.resize(ReadChunk);
    const std::size_t got = std::fread(i_window.data(), 1, i_window.size(), i_file);
    i_window.resize(got);
    i_windowStart = i_position;
    return got > 0;
}

long t_StreamFile::Read(void* buffer, long n) {
    if (!i_file || n <= 0)
        return 0;
    auto* out = static_cast<char*>(buffer);
    long done = 0;
    while (done < n) {
        if (!InWindow(i_position) && !Fill())
            break;
        const long offset = i_position - i_windowStart;
        const long take = std::min(n - done, static_cast<long>(i_window.size()) - offset);
        std::memcpy(out + done, i_window.data() + offset, take);
        done += take;
        i_position += take;
    }
    return done;
}

long t_StreamFile::Write(const void* buffer, long n) {
    if (!i_file || !i_writable || n < 0)
        return 0;
    const long end = i_windowStart + static_cast<long>(i_window.size());
    if ((i_position < i_windowStart || i_position > end) && !Flush())
        return 0;
    const auto offset = static_cast<std::size_t>(i_position - i_windowStart);
    if (offset + n > i_window.size())
        i_window.resize(offset + n);
    std::memcpy(i_window.data() + offset, buffer, n);
    i_dirty = true;
    i_position += n;
    return n;
}

bool t_StreamFile::Seek(long position) {
    if (!i_file || position < 0)
        return false;
    i_position = position;
    return true;
}

bool t_StreamFile::Release(long limit) {
    if (static_cast<long>(i_window.size()) <= limit)
        return true;
    return Flush();
}

bool t_StreamFile::Truncate(long length) {
    if (!Flush() || std::fflush(i_file) != 0 || ftruncate(fileno(i_file), length) != 0)
        return false;
    i_fileSize = length;
    return true;
}
