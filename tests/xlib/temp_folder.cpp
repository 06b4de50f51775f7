/*
 * Makes a private scratch folder under the system temporary directory and removes it, with all its
 * contents, when the object is destroyed. The folder's full path is the one piece of state, and
 * the other methods build on it. Path joins a name onto that folder, Write and Read store and load
 * raw bytes by path, and Names lists what a test has left behind.
 */
#include "temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

t_TempFolder::t_TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorn_xlib_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so after success pattern holds the real
    // folder name; on failure nothing exists to clean up.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    folder = pattern;
}

t_TempFolder::~t_TempFolder() {
    std::error_code ignored;
    // A test may have taken away the folder's own permissions; adding the owner bits back first
    // lets remove_all get into it. Only the folder itself is changed, not what lies inside it. The
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
}

std::string t_TempFolder::Path(std::string_view name) const {
    return folder + "/" + std::string(name);
}

std::string t_TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = Path(name);
    // The unnamed stream is flushed and closed at the end of this statement; if the file cannot be
    // opened, nothing is written and no error is reported.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string t_TempFolder::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> t_TempFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so sorting makes comparisons between runs stable.
    std::sort(names.begin(), names.end());
    return names;
}
