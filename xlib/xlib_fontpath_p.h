// Where the X server finds a core font: the font folders in its order, each with its fonts.dir (file
// and XLFD name per line) and fonts.alias (alias and target per line). Names and patterns are matched
// without regard to case; '*' matches any run of characters and '?' any one.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace WXLib {

/// The font file of `name` (an alias, an XLFD name or an XLFD pattern), found as the X server finds it:
/// folder by folder, a font name first, then an alias whose target is looked up again; within a folder
/// the first matching name in its fonts.dir order. Empty when no folder has it; `matched` (may be null) gets
/// the font's own XLFD name.
std::string CoreFontFile(const std::string& name, std::string* matched);

/// The entries of a fonts.dir (name, file) or, with `aliases`, a fonts.alias (alias, target) file in
/// file order, names in lower case; lines that are not entries are skipped, a missing file is empty.
std::vector<std::pair<std::string, std::string>> ReadFontTable(const std::string& path, bool aliases);

/// Whether `name` matches the XLFD `pattern` ('*' any run, '?' any one character), ignoring case.
bool MatchesFontPattern(const std::string& pattern, const std::string& name);

} // namespace WXLib
