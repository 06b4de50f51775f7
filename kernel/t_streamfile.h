// The object stream's file: a C library file behind one window of buffered bytes, so that record
// headers are mostly patched in memory and the file itself is read and written in long runs.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>

/// Positions are absolute and virtual: seeking moves no data, and the file is positioned only when
/// the window is filled or written back. Writing inside or at the end of the window changes memory;
/// writing elsewhere first writes the window back. Reading always sees the bytes written before.
class t_StreamFile {
public:
    t_StreamFile() = default;
    t_StreamFile(const t_StreamFile&) = delete;
    t_StreamFile& operator=(const t_StreamFile&) = delete;
    ~t_StreamFile();

    /// Mode 1 creates or truncates the file for reading and writing; mode 2 opens it read-only.
    bool Open(const char* name, int mode);
    /// Writes the window back and closes; false when writing back failed.
    bool Close();
    bool IsOpen() const { return i_file != nullptr; }

    /// Bytes read (fewer at the end of the file or on a failure).
    long Read(void* buffer, long n) {
        // Most reads lie inside the window: one copy, nothing else to do.
        if (n > 0 && i_position >= i_windowStart && i_position + n <= WindowEnd()) {
            std::memcpy(buffer, i_window.get() + (i_position - i_windowStart), static_cast<std::size_t>(n));
            i_position += n;
            return n;
        }
        return ReadAcross(buffer, n);
    }
    /// Bytes accepted: n, or 0 when the file is read-only or writing the window back failed.
    long Write(const void* buffer, long n) {
        // Most writes append to the window within its capacity.
        if (n > 0 && i_writable && i_position == WindowEnd() && i_windowSize + n <= i_capacity) {
            std::memcpy(i_window.get() + i_windowSize, buffer, static_cast<std::size_t>(n));
            i_windowSize += n;
            i_position += n;
            i_dirty = true;
            return n;
        }
        return WriteAnywhere(buffer, n);
    }
    /// Overwrites bytes written before at `position` without moving the position: in the window when
    /// it holds them, otherwise in the file itself. False when the file is read-only or writing failed.
    bool Patch(long position, const void* buffer, long n);
    /// False for a negative position.
    bool Seek(long position);
    long Position() const { return i_position; }
    /// The file's length including what is still in the window.
    long Size() const;

    /// Writes the window back and empties it once it holds more than `limit` bytes.
    bool Release(long limit);
    /// Writes the window back and cuts the file at `length`.
    bool Truncate(long length);

private:
    bool InWindow(long position) const;
    long WindowEnd() const { return i_windowStart + i_windowSize; }
    /// Makes room for `size` bytes, keeping the window's bytes; new bytes are not cleared.
    void Reserve(long size);
    long ReadAcross(void* buffer, long n);
    long WriteAnywhere(const void* buffer, long n);
    bool Flush();
    bool Fill();
    bool WriteThrough(long position, const void* buffer, long n);

    std::FILE* i_file = nullptr; // owned
    bool i_writable = false;
    std::unique_ptr<char[]> i_window; // owned, i_capacity bytes
    long i_capacity = 0;
    long i_windowSize = 0;
    long i_windowStart = 0;
    bool i_dirty = false;
    long i_position = 0;
    long i_fileSize = 0;
};
