// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class t_TempFolder {
public:
    t_TempFolder();
    ~t_TempFolder();
    t_TempFolder(const t_TempFolder&) = delete;
    t_TempFolder& operator=(const t_TempFolder&) = delete;

    /// The path of a file in the folder.
    std::string Path(std::string_view name) const;
    /// Writes the bytes (NULs included) to a file in the folder and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    /// The whole content of a file; empty when it cannot be read.
    static std::string Read(const std::string& path);
    /// The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::string folder;
};
