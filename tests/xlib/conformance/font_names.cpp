/*
 * Lists core font names and formats, as one line per font, the metrics that XLoadQueryFont,
 * XTextExtents and XTextWidth report. The conformance test compares each line with the reference
 * program's "fonts" output in the same position. FontNames mixes short aliases with XLFD patterns
 * that contain wildcards. FontLine records the font's header fields and min/max bounds, then the
 * width and overall extents of each measured string; a font that fails to load gives "missing".
 */
#include "font_names.h"

#include <cstring>

namespace {

// Prints lbearing, rbearing, width, ascent and descent in parentheses, the field order both sides
// must share.
std::string CharText(const XCharStruct& c) {
    return "(" + std::to_string(c.lbearing) + " " + std::to_string(c.rbearing) + " " + std::to_string(c.width) +
           " " + std::to_string(c.ascent) + " " + std::to_string(c.descent) + ")";
}

// Strings with descenders, wide and narrow letters, Latin-1 letters and characters fonts often lack.
const char* const measured[] = {"Hello, world", "iiiWWW", "gjpqy|", "\xC9t\xE9 \xE0 l'\xEEle", "\x01\x7F\x9F", ""};

} // namespace

std::vector<std::string> FontNames() {
    return {"fixed",
            "6x13",
            "9x15",
            "10x20",
            "5x7",
            "7x13bold",
            "8x13",
            "variable",
            "-misc-fixed-bold-r-normal--13-*",
            "-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso8859-1",
            "-adobe-helvetica-medium-r-normal--12-*",
            "-adobe-courier-bold-r-normal--14-*-*-*-*-*-iso8859-1",
            "-*-times-medium-i-*-*-17-*",
            "*-lucidatypewriter-medium-*-12-*",
            "-adobe-new century schoolbook-bold-r-normal--14-*"};
}

std::string FontLine(const t_SceneEnv& env, const std::string& name) {
    XFontStruct* font = XLoadQueryFont(env.display, name.c_str());
    if (!font)
        return "missing";
    std::string line = "ascent " + std::to_string(font->ascent) + " descent " + std::to_string(font->descent) +
                       " chars " + std::to_string(font->min_char_or_byte2) + "-" +
                       std::to_string(font->max_char_or_byte2) + " default " + std::to_string(font->default_char) +
                       " all " + std::to_string(font->all_chars_exist ? 1 : 0) + " min " +
                       CharText(font->min_bounds) + " max " + CharText(font->max_bounds);
    // The empty string measures zero characters, and the Latin-1 and control bytes test characters
    // outside a font's range.
    for (const char* text : measured) {
        const int length = static_cast<int>(std::strlen(text));
        int direction = 0, ascent = 0, descent = 0;
        XCharStruct overall{};
        // direction, ascent and descent start at zero, so a call that leaves them unset still
        // prints the same line on both sides.
        XTextExtents(font, text, length, &direction, &ascent, &descent, &overall);
        line += " | " + std::to_string(XTextWidth(font, text, length)) + " " + CharText(overall) + " " +
                std::to_string(ascent) + " " + std::to_string(descent);
    }
    // The font is freed with the same display it was loaded with, which is null in this layer.
    XFreeFont(env.display, font);
    return line;
}
