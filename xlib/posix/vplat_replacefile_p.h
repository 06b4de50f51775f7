// Replacing a file's content without ever leaving a half-written file in its place.
#pragma once

#include <cstdio>
#include <string>

namespace vplat {

/// Writes a temporary file beside the target and renames it over the target on Commit, so a failure or a
/// crash while writing leaves the old file intact. A symbolic link is followed to the file it names. The
/// new file keeps an existing target's permission bits; a new target gets the usual 0666 less the umask.
/// A target that exists but is no regular file (a device, a pipe) cannot be replaced: it is written
/// directly.
class t_ReplaceFile {
public:
    t_ReplaceFile() = default;
    /// Removes the temporary file unless it was committed.
    ~t_ReplaceFile();
    t_ReplaceFile(const t_ReplaceFile&) = delete;
    t_ReplaceFile& operator=(const t_ReplaceFile&) = delete;

    /// Creates the temporary file. False for a null path, a directory, or a folder that cannot be written.
    bool Open(const char* path);
    /// The stream to write to; null before a successful Open and after Commit.
    std::FILE* File() const { return file; }
    /// Flushes and syncs the temporary file and renames it over the target. False, with the temporary file
    /// removed and the target untouched, when a write failed or any step does.
    bool Commit();

private:
    bool CreateTemporary(int keptMode);
    bool OpenDirectly();
    void Discard();

    std::string target;
    std::string temporary;
    std::FILE* file = nullptr; // owned
};

} // namespace vplat
