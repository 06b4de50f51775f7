// Opening and line reading for files the framework reads in text mode.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace vplat {

struct t_CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using t_File = std::unique_ptr<std::FILE, t_CloseFile>;

/// Opens the file for reading only. Null for a null path, a file that cannot be opened and a directory
/// (which cannot be read as a file, though the C library opens it).
t_File OpenTextFile(const char* path);

/// Reads the next line of any length into `line`, its line feed included when it has one; a carriage
/// return directly before the line feed is dropped, as a text-mode reader does. NUL bytes are kept.
/// False, with `line` empty, when nothing is left to read.
bool ReadTextLine(std::FILE* file, std::string& line);

} // namespace vplat
