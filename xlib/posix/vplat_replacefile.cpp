/*
 * Replaces a file's content through a temporary file beside it. Open resolves the target and
 * creates an exclusive temporary, or opens an existing target that is no regular file directly.
 * The caller writes through File, and Commit flushes, syncs and renames the temporary over the
 * target. An empty temporary name marks the direct mode for Commit and Discard; Discard runs from
 * Open, the destructor and the failing paths.
 */
#include "vplat_replacefile_p.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vplat {
namespace {

/// The file a path names, following symbolic links when they lead to an existing file.
std::string ResolvedTarget(const char* path) {
    char resolved[PATH_MAX];
    // A missing file or a dangling link falls back to the path as given.
    return realpath(path, resolved) ? std::string(resolved) : std::string(path);
}

} // namespace

t_ReplaceFile::~t_ReplaceFile() {
    Discard();
}

bool t_ReplaceFile::Open(const char* path) {
    Discard();
    if (!path || !*path) return false;
    target = ResolvedTarget(path);
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) return false;
    if (exists && !S_ISREG(info.st_mode)) return OpenDirectly();
    // The mask 07777 keeps the set-ID and sticky bits with the permissions; -1 marks a new target.
    return CreateTemporary(exists ? static_cast<int>(info.st_mode & 07777) : -1);
}

bool t_ReplaceFile::CreateTemporary(int keptMode) {
    static unsigned serial = 0;
    // A new target is created like any new file (0666 less the umask); an existing one keeps its bits,
    // set explicitly because the umask must not narrow them.
    const mode_t createMode = keptMode < 0 ? 0666 : 0600;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The serial is shared by all instances and grows on each attempt, so a taken name such as
        // "a.ini.~4321.0" is followed by "a.ini.~4321.1".
        temporary = target + ".~" + std::to_string(getpid()) + "." + std::to_string(serial++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        file = fdopen(fd, "w");
        if (!file) close(fd);
        if (!file || (keptMode >= 0 && fchmod(fd, static_cast<mode_t>(keptMode)) != 0)) break;
        return true;
    }
    Discard();
    return false;
}

bool t_ReplaceFile::OpenDirectly() {
    file = std::fopen(target.c_str(), "w");
    return file != nullptr;
}

bool t_ReplaceFile::Commit() {
    if (!file) return false;
    if (temporary.empty()) {
        const bool written = std::fflush(file) == 0 && !std::ferror(file);
        return std::fclose(std::exchange(file, nullptr)) == 0 && written;
    }
    // The sync comes before the rename, so the target's name never points at data that is not yet
    // on disk.
    bool written = std::fflush(file) == 0 && !std::ferror(file) && fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    file = nullptr;
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0) {
        // Cleared so that Discard in the destructor does not unlink the file that now carries the
        // target's name.
        temporary.clear();
        return true;
    }
    Discard();
    return false;
}

void t_ReplaceFile::Discard() {
    if (file) std::fclose(file);
    file = nullptr;
    if (!temporary.empty()) unlink(temporary.c_str());
    temporary.clear();
}

} // namespace vplat
