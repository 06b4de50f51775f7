#include <Ravlin/defaults_db.h>

#include "vplat_textfile_p.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ravlin {
namespace {

/// One entry per resource line: the line as read (line end included) and its value.
struct t_DefaultsTable {
    std::vector<std::string> lines;
    std::vector<std::string> values;
};

constinit t_DefaultsTable* table = nullptr; // owned; replaced by each load, kept for the process's life

/// The first colon followed by at least one more character, or null.
const char* ValueColon(const char* line) {
    for (const char* colon = std::strchr(line, ':'); colon; colon = std::strchr(colon + 1, ':'))
        if (colon[1] != '\0') return colon;
    return nullptr;
}

bool EndsValue(const char* c) {
    return *c == '\0' || *c == ' ' || *c == '\t' || *c == '\n' ||
           (*c == '\r' && (c[1] == '\n' || c[1] == '\0'));
}

std::string ValueAfter(const char* colon) {
    const char* begin = colon + 1;
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    const char* end = begin;
    while (!EndsValue(end))
        ++end;
    return std::string(begin, end);
}

bool IsSkipped(const char* line) {
    return line[0] == '!' || line[0] == '#';
}

/// The value of the first entry whose line contains the text, or null.
const std::string* FindValue(const char* text) {
    if (!text || !table) return nullptr;
    for (std::size_t i = 0; i < table->lines.size(); ++i)
        if (std::strstr(table->lines[i].c_str(), text)) return &table->values[i];
    return nullptr;
}

const std::string* Lookup(const char* name, const char* class_name) {
    const std::string* value = FindValue(name);
    return value ? value : FindValue(class_name);
}

/// The C library's decimal conversion, clamped to the int range instead of overflowing.
int DecimalValue(const std::string& value) {
    const long number = std::strtol(value.c_str(), nullptr, 10);
    if (number > INT_MAX) return INT_MAX;
    return number < INT_MIN ? INT_MIN : static_cast<int>(number);
}

} // namespace

void defaults_load_db(const char* path) {
    const vplat::t_File file = vplat::OpenTextFile(path);
    if (!file) return;
    auto* loaded = new t_DefaultsTable;
    std::string line;
    while (vplat::ReadTextLine(file.get(), line)) {
        const char* text = line.c_str(); // a NUL byte ends the line's text, as in a C string
        const char* colon = IsSkipped(text) ? nullptr : ValueColon(text);
        if (!colon) continue;
        loaded->lines.emplace_back(text);
        loaded->values.push_back(ValueAfter(colon));
    }
    delete table;
    table = loaded;
}

const char* defaults_get_string(const char* name, const char* class_name, const char* default_value) {
    const std::string* value = Lookup(name, class_name);
    return value ? value->c_str() : default_value;
}

int defaults_get_integer(const char* name, const char* class_name, int default_value) {
    const std::string* value = Lookup(name, class_name);
    return value ? DecimalValue(*value) : default_value;
}

bool defaults_get_boolean(const char* name, const char* class_name, bool default_value) {
    const std::string* value = Lookup(name, class_name);
    return value ? DecimalValue(*value) != 0 : default_value;
}

} // namespace ravlin
