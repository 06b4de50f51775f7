// What the two translation readers share: a C stream closed on every way out.
#pragma once

#include <cstdio>
#include <memory>

struct t_CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
};
using t_FilePtr = std::unique_ptr<FILE, t_CloseFile>;

/// The file opened for reading only; null for a null or empty path or a file that cannot be opened.
inline t_FilePtr OpenForReading(const char* path) {
    if (!path || !*path) return nullptr;
    return t_FilePtr(std::fopen(path, "rb"));
}
