// The colour-name table and the lookups in both directions.
#include <Ravlin/xlib_colorname.h>

#include "colorname_table_p.h"
#include <Ravlin/xlib_pixel.h>

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Compares byte by byte after tolower on unsigned char, so bytes above 127 are safe to pass. It
// ends true only when both strings end together, so a prefix never matches.
bool EqualNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

/// The table-order search the hash indexes must agree with.
int LinearPixelByName(const char* name) {
    // The first row in table order wins, which is the result the hashed lookup must reproduce for
    // names listed more than once; xlib_NoColor when no row matches.
    for (int i = 0; i < xlib_ColorNameCount; ++i)
        if (EqualNoCase(xlib_ColorNameTable[i].name, name)) return xlib_ColorNameTable[i].pixel;
    return xlib_NoColor;
}

// Gives the name of the first row holding the pixel, or "" when none does, the same empty result
// xlib_GetNameByColor gives for an unnamed pixel.
const char* LinearNameByPixel(int pixel) {
    for (int i = 0; i < xlib_ColorNameCount; ++i)
        if (xlib_ColorNameTable[i].pixel == pixel) return xlib_ColorNameTable[i].name;
    return "";
}

// An exact, case-sensitive search giving the row index or -1, used to check which spelling the
// table itself holds.
int RowOf(const char* name) {
    for (int i = 0; i < xlib_ColorNameCount; ++i)
        if (std::strcmp(xlib_ColorNameTable[i].name, name) == 0) return i;
    return -1;
}

// The table ends with a sentinel row whose name is null, at index 738. Every spelling listed here
// must fail to look up.
TEST(ColorNameTable, HoldsTheDatabaseWithoutTheLaterAdditions) {
    EXPECT_EQ(xlib_ColorNameCount, 738);
    EXPECT_EQ(xlib_ColorNameTable[xlib_ColorNameCount].name, nullptr);
    for (const char* later :
         {"dark grey", "DarkGrey", "dark gray", "DarkGray", "dark blue", "DarkBlue", "dark cyan", "darkcyan",
          "dark magenta", "DarkMagenta", "dark red", "DarkRed", "light green", "LightGreen", "DebianRed"}) {
        SCOPED_TRACE(later);
        EXPECT_EQ(xlib_GetColorByName(later), xlib_NoColor);
    }
}

// Pixels keep red in the low byte: navy 0x800000 is blue 0x80, and snow 0xFAFAFF is red 0xFF with
// green and blue 0xFA. gray and grey are 192 on each component. ASSERT_GE stops a row whose RowOf
// gave -1 before it is used as an index.
TEST(ColorNameTable, TellingRows) {
    struct Row {
        int index;
        int pixel;
        const char* name;
    };
    const Row rows[] = {
        {0, 0xFAFAFF, "snow"},
        {RowOf("gray"), 0xC0C0C0, "gray"},
        {RowOf("grey"), 0xC0C0C0, "grey"},
        {RowOf("light grey"), 0xD3D3D3, "light grey"},
        {RowOf("navy"), 0x800000, "navy"},
        {RowOf("dark green"), 0x006400, "dark green"},
        {xlib_ColorNameCount - 1, 0xFFFFFF, "grey100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_GE(row.index, 0);
        EXPECT_EQ(xlib_ColorNameTable[row.index].pixel, row.pixel);
        EXPECT_STREQ(xlib_ColorNameTable[row.index].name, row.name);
    }
}

// Rows up to cadetblue hold run-together names in lower case only; later ones hold them only in
// mixed case. The last check pins that boundary by row order.
TEST(ColorNameTable, RunTogetherNamesAreLowerCaseThroughCadetBlueOnly) {
    for (const char* lower :
         {"ghostwhite", "whitesmoke", "antiquewhite", "navyblue", "lightgrey", "cadetblue"})
        EXPECT_GE(RowOf(lower), 0) << lower;
    for (const char* cased :
         {"MediumAquamarine", "DarkGreen", "AntiqueWhite1", "SeaGreen4", "CadetBlue1", "LightGoldenrod"})
        EXPECT_GE(RowOf(cased), 0) << cased;
    for (const char* absent : {"GhostWhite", "CadetBlue", "mediumaquamarine"})
        EXPECT_EQ(RowOf(absent), -1) << absent;
    EXPECT_LT(RowOf("cadetblue"), RowOf("MediumAquamarine"));
}

// For every name, and for its upper-cased copy, the lookup must give the same pixel as the linear
// first-match search, so case never changes the result.
TEST(ColorNameLookup, EveryNameGivesItsFirstMatchInAnyCase) {
    for (int i = 0; i < xlib_ColorNameCount; ++i) {
        const char* name = xlib_ColorNameTable[i].name;
        std::string upper(name);
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(xlib_GetColorByName(name), LinearPixelByName(name)) << name;
        EXPECT_EQ(xlib_GetColorByName(upper.c_str()), LinearPixelByName(name)) << upper;
    }
}

// Where several rows share a pixel, the lookup must give the first row's name, not any later one.
TEST(ColorNameLookup, EveryPixelGivesItsFirstName) {
    for (int i = 0; i < xlib_ColorNameCount; ++i) {
        const int pixel = xlib_ColorNameTable[i].pixel;
        EXPECT_STREQ(xlib_GetNameByColor(pixel), LinearNameByPixel(pixel)) << std::hex << pixel;
    }
}

struct NameCase {
    const char* label;
    const char* name;
    int pixel;
};

// "GhostWhite" is found although the table holds only "ghostwhite", because matching ignores case.
// Spaces are not normalised: a doubled or trailing space fails. Null and empty input give
// xlib_NoColor.
const NameCase nameCases[] = {
    {"spaced", "ghost white", 0xFFF8F8},
    {"capitals", "GHOST WHITE", 0xFFF8F8},
    {"mixed case", "gHoSt WhItE", 0xFFF8F8},
    {"run together", "GhostWhite", 0xFFF8F8},
    {"two spaces", "ghost  white", xlib_NoColor},
    {"trailing space", "navy ", xlib_NoColor},
    {"unknown", "no such colour", xlib_NoColor},
    {"empty", "", xlib_NoColor},
    {"null", nullptr, xlib_NoColor},
    {"non-ASCII", "gr\xC3\xA9y", xlib_NoColor},
    {"navy", "Navy", 0x800000},
    {"silver gray", "GRAY", 0xC0C0C0},
};

TEST(ColorNameLookup, NameCases) {
    for (const NameCase& c : nameCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(xlib_GetColorByName(c.name), c.pixel);
    }
}

// As X reads them: a component's digits are its most significant bits and the pixel keeps the top 8;
// only the four Xlib forms are colours.
const NameCase specCases[] = {
    {"six digits, pure red", "#FF0000", 255},
    {"six digits, lower case", "#00ff00", 0xFF00},
    {"six digits, mixed", "#123456", 0x563412},
    {"three digits, red", "#f00", 0xF0},
    {"three digits, half", "#800", 0x80},
    {"three digits, all ones", "#FFF", 0xF0F0F0},
    {"nine digits", "#FFF000800", 0x8000FF},
    {"nine digits, low bits", "#0ff0ff0ff", 0x0F0F0F},
    {"twelve digits", "#FFFF00008000", 0x8000FF},
    {"twelve digits, small", "#000100000000", 0},
    {"twelve digits, low bytes set", "#00ff00ff00ff", 0},
    {"hash alone", "#", xlib_NoColor},
    {"not hexadecimal", "#GGHHII", xlib_NoColor},
    {"one bad digit", "#FF00G0", xlib_NoColor},
    {"five digits", "#12345", xlib_NoColor},
    {"thirteen digits", "#1234567890123", xlib_NoColor},
    {"very long", "#FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", xlib_NoColor},
    {"trailing space", "#FF0000 ", xlib_NoColor},
    {"leading space", "# FF0000", xlib_NoColor},
    {"sign", "#-10000", xlib_NoColor},
    {"hex prefix", "#0x1234", xlib_NoColor},
};

// Each component keeps its top 8 bits and red ends in the low byte. "#123456" gives 0x563412;
// "#f00" reads f as the top 4 bits, 0xF0. "#FFF000800" gives FF, 00 and 80, hence 0x8000FF, and
// "#000100000000" keeps only zero top bytes. Five, thirteen and 44 digits fail, as do spaces,
// signs and non-hexadecimal characters.
TEST(ColorNameLookup, HashForms) {
    for (const NameCase& c : specCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(xlib_GetColorByName(c.name), c.pixel);
    }
}

// An unnamed pixel, xlib_NoColor and -1 all give "" rather than null.
TEST(ColorNameLookup, PixelToName) {
    EXPECT_STREQ(xlib_GetNameByColor(0xFFF8F8), "ghost white");
    EXPECT_STREQ(xlib_GetNameByColor(0xC0C0C0), "gray");
    EXPECT_STREQ(xlib_GetNameByColor(0xFAFAFF), "snow");
    EXPECT_STREQ(xlib_GetNameByColor(0x123456), "");
    EXPECT_STREQ(xlib_GetNameByColor(xlib_NoColor), "");
    EXPECT_STREQ(xlib_GetNameByColor(-1), "");
}

} // namespace
