// The font folder tables (fonts.dir and fonts.alias) and XLFD pattern matching: the input is read as
// both kinds of table, and every name read is matched against the input's first line as a pattern,
// with the properties that a name matches itself and that "*" matches every name.
#include "memory_file.h"
#include "xlib_fontpath_p.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const t_MemoryFile file(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string pattern = text.substr(0, text.find('\n'));
    for (const bool aliases : {false, true})
        for (const auto& [name, value] : WXLib::ReadFontTable(file.Path(), aliases)) {
            if (!WXLib::MatchesFontPattern("*", name))
                std::abort();
            if (name.find_first_of("*?") == std::string::npos && !WXLib::MatchesFontPattern(name, name))
                std::abort();
            WXLib::MatchesFontPattern(pattern, name);
            WXLib::MatchesFontPattern(name, value);
        }
    return 0;
}
