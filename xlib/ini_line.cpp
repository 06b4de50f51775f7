/*
 * Splits one INI line into a key and a value: ini_ParseLine cuts at the first equals sign and
 * trims both parts with ini_SkipSpace and TrimEnd, which both use ini_IsSpace's set of white
 * space.
 */
#include "ini_line_p.h"

#include <cstring>

bool ini_IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

const char* ini_SkipSpace(const char* text) {
    while (ini_IsSpace(*text))
        ++text;
    return text;
}

namespace {

/// The end of [begin, end) without its trailing white space.
const char* TrimEnd(const char* begin, const char* end) {
    while (end > begin && ini_IsSpace(end[-1]))
        --end;
    return end;
}

} // namespace

bool ini_ParseLine(const char* line, std::string& key, std::string& value) {
    const char* keyBegin = ini_SkipSpace(line);
    // Only the first equals sign splits, so "a = b=c" gives the key "a" and the value "b=c"; a
    // line starting with "=" gives an empty key.
    const char* equals = std::strchr(keyBegin, '=');
    if (!equals) return false;
    const char* valueBegin = ini_SkipSpace(equals + 1);
    key.assign(keyBegin, TrimEnd(keyBegin, equals));
    value.assign(valueBegin, TrimEnd(valueBegin, valueBegin + std::strlen(valueBegin)));
    return true;
}
