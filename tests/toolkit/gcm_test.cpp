// The interface builder's colour map given to a frame and looked up by name.
#include "toolkit_support.h"

#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xv_gcm.h>
#include <Ravlin/xvo_colormap.h>
#include <VornType/vorntypes_syscolor.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reads system colour `index` and converts its red, green and blue parts to a pixel, so the
// expectations below compare pixels the same way the colour map stores them.
int SystemPixel(int index) {
    const QColor colour = VornTypes_GetSysColor(index);
    return xlib_PixelByRGB(colour.red(), colour.green(), colour.blue());
}

// The frame's colour map is read back through WIN_CMS; it is null when the frame keeps none.
xvo_ColorMap* MapOf(void* frame) {
    return static_cast<xvo_ColorMap*>(xv_get(frame, WIN_CMS));
}

// Each row pairs a name with the index expected from gcm_color_index. "Light Grey" gives -1 while
// "LIGHT GRAY" gives 8, so case is ignored but spelling is not. Empty and null names both give -1.
TEST(BuilderColours, NamesAreFoundWithoutCase) {
    const struct {
        const char* name;
        int index;
    } cases[] = {{"highlight", 3}, {"Foreground", 71}, {"Light Grey", -1}, {"LIGHT GRAY", 8},
                 {"BG1", 0},       {"", -1},           {nullptr, -1}};
    for (const auto& row : cases)
        EXPECT_EQ(gcm_color_index(row.name), row.index) << (row.name ? row.name : "null");
    EXPECT_STREQ(gcm_colormap_name(), "GUIDE CMS");
    // The name table ends with a null entry at 72, one past the 72 colours.
    EXPECT_EQ(Gcm_colornames[72], nullptr);
    EXPECT_STREQ(Gcm_colornames[58], "Navy");
    EXPECT_EQ(gcm_color_palette_menu_create(), nullptr);
}

TEST(BuilderColours, FrameGetsTheSeventyTwoColoursWithItsBackgroundAndForeground) {
    void* frame = xv_create(nullptr, TEST_VISUAL, 0);
    // The background "Navy" is expected in slot 70. The unknown foreground name is expected to
    // fall back to system colour 18 in slot 71.
    gcm_initialize_colors(frame, "Navy", "no such colour");
    xvo_ColorMap* map = MapOf(frame);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Name(), "GUIDE CMS");
    EXPECT_TRUE(map->StartAtZero());
    EXPECT_EQ(map->Count(), 72);
    EXPECT_EQ(map->PixelAt(70), 0x800000);
    EXPECT_EQ(map->PixelAt(71), SystemPixel(18));
    EXPECT_EQ(map->PixelAt(0), SystemPixel(15));
    EXPECT_EQ(map->PixelAt(3), SystemPixel(13));
    // Slots 4 to 69 take their pixels straight from the builder names.
    for (int index = 4; index < 70; ++index)
        EXPECT_EQ(map->PixelAt(index), xlib_GetColorByName(Gcm_colornames[index])) << Gcm_colornames[index];
    // A second call reuses the frame's map; a plain colour name works as well.
    gcm_initialize_colors(frame, nullptr, "#ff0000");
    EXPECT_EQ(MapOf(frame), map);
    EXPECT_EQ(map->PixelAt(70), SystemPixel(15));
    EXPECT_EQ(map->PixelAt(71), xlib_PixelByRGB(255, 0, 0));
    xv_destroy(frame);
}

TEST(BuilderColours, NullOrForeignFramesAreIgnored) {
    // A plain int is passed as a frame to check that a handle which is no object is ignored.
    int notAnObject = 0;
    gcm_initialize_colors(nullptr, "Navy", "Red");
    gcm_initialize_colors(&notAnObject, "Navy", "Red");
    // An object without colour-map support does not keep a map that nobody holds.
    void* plain = xv_create(nullptr, TEST_COUNTED, 0);
    gcm_initialize_colors(plain, "Navy", "Red");
    EXPECT_EQ(xv_get(plain, WIN_CMS), nullptr);
    xv_destroy(plain);
}

} // namespace
