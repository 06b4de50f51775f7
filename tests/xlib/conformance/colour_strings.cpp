/*
 * Builds the colour strings for the conformance test and formats what XParseColor and XLookupColor
 * report for each. ColourStrings walks the name table up to its null-name sentinel, adding each
 * name followed by four "#" spellings of that row's pixel, then appends fixed strings, most of
 * them malformed. The order matters, because the results are compared position by position with
 * the reference program's lines. ColourLine takes the default colormap under real Xlib and null
 * otherwise.
 */
#include "colour_strings.h"

#include "colorname_table_p.h"

#include <cstdio>

namespace {

// %0*x pads the value to `digits` hex digits; the 8-byte buffer fits the at most 4 digits used
// here plus the terminator.
std::string Hex(int value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

// The colour of `pixel` (red in the low byte) as "#" strings of 3, 6, 9 and 12 digits; the longer forms
// get low digits of their own, which X keeps in the record and drops from the pixel.
void AddHashForms(std::vector<std::string>& strings, int pixel, int salt) {
    const int rgb[3] = {pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF};
    std::string forms[4] = {"#", "#", "#", "#"};
    for (int i = 0; i < 3; ++i) {
        // The salt is shifted by 5 for each component, so row 10 gives low values 10, 15 and 20.
        const int low = (salt + i * 5) & 0xFF;
        forms[0] += Hex(rgb[i] >> 4, 1);
        forms[1] += Hex(rgb[i], 2);
        // For a red of 0xAB with low 0x0F, this gives "abf" and "ab0f"; the top byte stays the
        // pixel's, so only the record's low bits differ.
        forms[2] += Hex((rgb[i] << 4) | (low & 0xF), 3);
        forms[3] += Hex((rgb[i] << 8) | low, 4);
    }
    strings.insert(strings.end(), forms, forms + 4);
}

#ifdef SCENE_REAL_XLIB
Colormap DefaultMap(const t_SceneEnv& env) {
    return DefaultColormap(env.display, DefaultScreen(env.display));
}
#else
Colormap DefaultMap(const t_SceneEnv&) {
    return nullptr; // accepted and ignored
}
#endif

std::string Components(const XColor& color, bool full) {
    // "#" forms keep all 16 bits because X keeps their digits; names show only the top byte, so
    // red 0xFF00 prints as 255.
    const int shift = full ? 0 : 8;
    return " " + std::to_string(color.red >> shift) + " " + std::to_string(color.green >> shift) + " " +
           std::to_string(color.blue >> shift);
}

} // namespace

std::vector<std::string> ColourStrings() {
    std::vector<std::string> strings;
    for (int row = 0; xlib_ColorNameTable[row].name; ++row) {
        strings.emplace_back(xlib_ColorNameTable[row].name);
        AddHashForms(strings, xlib_ColorNameTable[row].pixel, row);
    }
    for (const char* other : {"#00ff00ff00ff", "#FFFFFFFFFFFF", "#fFf", "#", "#12345", "#1234567890123", "#GGHHII",
                              "#FF0000 ", "# FF0000", "ghost  white", "no such colour"})
        strings.emplace_back(other);
    return strings;
}

std::string ColourLine(const t_SceneEnv& env, const std::string& text) {
    const Colormap map = DefaultMap(env);
    const bool hash = text[0] == '#';
    XColor parsed{}, exact{}, screen{};
    std::string line = "parse";
    if (XParseColor(env.display, map, text.c_str(), &parsed))
        line += Components(parsed, hash);
    else
        line += " failed";
    line += " lookup";
    // The exact colour follows the same rule as the parsed one, while the screen colour always
    // shows only the top byte.
    if (XLookupColor(env.display, map, text.c_str(), &exact, &screen))
        line += Components(exact, hash) + " screen" + Components(screen, false);
    else
        line += " failed";
    return line;
}
