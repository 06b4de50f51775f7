#include "xlib_fontpath_p.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace WXLib {

namespace {

// The folders of the X server's default font path, in its order: bitmap fonts at their own sizes.
constexpr const char* fontFolders[] = {
    "/usr/share/fonts/X11/misc",
    "/usr/share/fonts/X11/100dpi",
    "/usr/share/fonts/X11/75dpi",
};

// Aliases may name other aliases; a loop ends here.
constexpr int aliasDepth = 20;

using t_Entries = std::vector<std::pair<std::string, std::string>>; // lower-case name, value

std::string Lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One word, or a double-quoted run as fonts.alias allows.
bool ReadField(std::istringstream& line, std::string& field) {
    line >> std::ws;
    if (line.peek() != '"')
        return static_cast<bool>(line >> field);
    line.get();
    return static_cast<bool>(std::getline(line, field, '"'));
}

// The rest of a line without its surrounding blanks.
std::string Rest(std::istringstream& line) {
    std::string rest;
    std::getline(line >> std::ws, rest);
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    return rest;
}

} // namespace

// fonts.dir: a count line, then the file and the rest of the line its name; fonts.alias: alias and
// target, either quoted when it holds blanks, '!' starting a comment line.
t_Entries ReadFontTable(const std::string& path, bool aliases) {
    t_Entries entries;
    std::ifstream file(path);
    std::string text;
    while (std::getline(file, text)) {
        std::istringstream line(text);
        std::string first, second;
        if (text.empty() || text[0] == '!' || !ReadField(line, first))
            continue;
        if (aliases ? !ReadField(line, second) : (second = Rest(line)).empty())
            continue;
        if (aliases)
            entries.emplace_back(Lowered(first), second);
        else
            entries.emplace_back(Lowered(second), first);
    }
    return entries;
}

namespace {

const std::pair<std::string, std::string>* FirstMatch(const t_Entries& entries, const std::string& pattern) {
    for (const auto& entry : entries)
        if (MatchesFontPattern(pattern, entry.first))
            return &entry;
    return nullptr;
}

} // namespace

bool MatchesFontPattern(const std::string& pattern, const std::string& name) {
    // Iterative wildcard matching with one backtracking point, the last '*' seen.
    std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string CoreFontFile(const std::string& requested, std::string* matched) {
    std::string name = Lowered(requested);
    for (int depth = 0; depth < aliasDepth; ++depth) {
        bool aliased = false;
        for (const char* folder : fontFolders) {
            const std::string base = std::string(folder) + "/";
            const t_Entries fonts = ReadFontTable(base + "fonts.dir", false);
            if (const auto* entry = FirstMatch(fonts, name)) {
                if (matched)
                    *matched = entry->first;
                return base + entry->second;
            }
            const t_Entries aliases = ReadFontTable(base + "fonts.alias", true);
            if (const auto* alias = FirstMatch(aliases, name)) {
                name = Lowered(alias->second);
                aliased = true;
                break;
            }
        }
        if (!aliased)
            return {};
    }
    return {};
}

} // namespace WXLib
