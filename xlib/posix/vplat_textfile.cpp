/*
 * Opens files for reading and reads them a line at a time: OpenTextFile returns an owning t_File,
 * refused for directories, and ReadTextLine reads byte by byte with getc.
 */
#include "vplat_textfile_p.h"

#include <sys/stat.h>

namespace vplat {

t_File OpenTextFile(const char* path) {
    if (!path) return nullptr;
    t_File file(std::fopen(path, "r"));
    struct stat info {};
    if (file && (fstat(fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode))) file.reset();
    return file;
}

bool ReadTextLine(std::FILE* file, std::string& line) {
    line.clear();
    int c;
    while ((c = std::getc(file)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    const std::size_t n = line.size();
    if (n >= 2 && line[n - 1] == '\n' && line[n - 2] == '\r') line.erase(n - 2, 1);
    // n is taken before the erase, so a line of only "\r\n" still counts.
    return n != 0;
}

} // namespace vplat
