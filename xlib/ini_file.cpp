/*
 * Reads text files line by line into groups of the INI store and writes one group back. Loading
 * hands each line to ini_ParseLineInto for a group found or created by name and counts the lines
 * it accepts. Saving writes through a replacement file that only takes the path's place on Commit.
 */
#include <Ravlin/ini_file.h>

#include "ini_line_p.h"
#include "ini_store_p.h"
#include "vplat_replacefile_p.h"
#include "vplat_textfile_p.h"

#include <cstring>

namespace {

/// The name of a section line (its text after "[" up to the first "]", or to the end).
std::string SectionName(const char* afterBracket) {
    const char* close = std::strchr(afterBracket, ']');
    return close ? std::string(afterBracket, close) : std::string(afterBracket);
}

} // namespace

int xv_ini_load(const char* path, const char* group) {
    const vplat::t_File file = vplat::OpenTextFile(path);
    if (!file) return 0;
    // The group is created once the file opens, even if no line is then accepted.
    t_IniGroup& target = ini_FindOrCreateGroup(ini_Name(group));
    int accepted = 0;
    std::string line;
    while (vplat::ReadTextLine(file.get(), line))
        accepted += ini_ParseLineInto(target, line.c_str()) ? 1 : 0;
    return accepted;
}

int xv_ini_loadgroups(const char* path) {
    const vplat::t_File file = vplat::OpenTextFile(path);
    if (!file) return 0;
    t_IniGroup* current = nullptr;
    int accepted = 0;
    std::string line;
    while (vplat::ReadTextLine(file.get(), line)) {
        // Leading white space is skipped here, so the stripped text is what gets parsed, unlike
        // xv_ini_load, which parses the raw line.
        const char* text = ini_SkipSpace(line.c_str());
        if (*text == '\0') continue;
        if (*text == '[') {
            current = &ini_FindOrCreateGroup(SectionName(text + 1));
            continue;
        }
        if (!current) current = &ini_FindOrCreateGroup(std::string());
        accepted += ini_ParseLineInto(*current, text) ? 1 : 0;
    }
    return accepted;
}

int xv_ini_save(const char* path, const char* group) {
    const t_IniGroup* source = ini_FindGroup(ini_Name(group));
    if (!source || source->IsEmpty()) return 0;
    vplat::t_ReplaceFile output;
    if (!output.Open(path)) return 0;
    int written = 0;
    for (const t_IniEntry* entry = source->First(); entry; entry = entry->next, ++written)
        std::fprintf(output.File(), "%s=%s\n", entry->key.c_str(), entry->value.c_str());
    // A failed Commit gives 0 even after every entry has gone to the output.
    return output.Commit() ? written : 0;
}
