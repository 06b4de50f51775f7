/*
 * Gives a frame a 72-entry colour map named "GUIDE CMS". On the first call, each entry's pixel is
 * resolved from Gcm_colornames through Xlib colour names, and six entries are then replaced by
 * platform system colours; the result is cached for the process. gcm_initialize_colors reuses the
 * frame's existing map or makes a new one. It rewrites every entry from the cache and then lets
 * the caller's background and foreground names override entries 70 and 71. A map it made is handed
 * to the frame under WIN_CMS and freed if the frame does not keep it.
 */
#include <Ravlin/xv_gcm.h>

#include <Ondrel/utility.h>
#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xvo_colormap.h>
#include <VornType/vorntypes_syscolor.h>

#include <array>

namespace {

// Must equal the number of non-null names in Gcm_colornames; the loops index the table up to this
// count and never look for the null terminator.
constexpr int gcmCount = 72;
// "Background" and "Foreground" are the last two names, so these indices also match their
// system-colour rows in systemEntries.
constexpr int gcmBackground = 70;
constexpr int gcmForeground = 71;

// Entries whose colour follows the platform instead of a name: entry, system-colour index.
constexpr std::array<std::array<int, 2>, 6> systemEntries = {{
    {0, 15},  // BG1: button face
    {1, 5},   // BG2: window background
    {2, 1},   // BG3: desktop
    {3, 13},  // Highlight: selection
    {70, 15}, // Background: button face
    {71, 18}, // Foreground: button text
}};

// A writable array because gcm_colormap_name hands out a char*.
char mapName[] = "GUIDE CMS";

// Filled by the first gcm_initialize_colors and kept for the life of the process, so every frame given
// the map sees the same pixels.
constinit std::array<int, gcmCount> mapPixels = {};
constinit bool mapFilled = false;

// The system colours are applied after the name pass, so they replace whatever xlib_GetColorByName
// gave for names such as "BG1" or "Highlight"; in the other order the system colours would be
// lost.
void FillMapPixels() {
    if (mapFilled)
        return;
    for (int index = 0; index < gcmCount; ++index)
        mapPixels[std::size_t(index)] = xlib_GetColorByName(Gcm_colornames[index]);
    for (const auto& [entry, system] : systemEntries) {
        const QColor colour = VornTypes_GetSysColor(system);
        mapPixels[std::size_t(entry)] = xlib_PixelByRGB(colour.red(), colour.green(), colour.blue());
    }
    // Set only after both passes, so an early return never skips the system overrides.
    mapFilled = true;
}

// Splits a packed pixel back into its channels, because the map stores QColor values.
void SetMapPixel(xvo_ColorMap* map, int index, int pixel) {
    map->SetColor(index, QColor(xlib_RedByPixel(pixel), xlib_GreenByPixel(pixel), xlib_BlueByPixel(pixel)));
}

// A map name first, then an Xlib colour name; anything else leaves the entry alone.
void SetNamedEntry(xvo_ColorMap* map, int entry, const char* name) {
    if (!name)
        return;
    // A map name such as "BG1" takes the cached pixel, so it follows the platform colour; only
    // names not in the table fall through to Xlib colour names.
    const int index = gcm_color_index(name);
    if (index >= 0) {
        SetMapPixel(map, entry, mapPixels[std::size_t(index)]);
        return;
    }
    const int pixel = xlib_GetColorByName(name);
    // An unknown name leaves the entry with the value the full fill just gave it.
    if (pixel != xlib_NoColor)
        SetMapPixel(map, entry, pixel);
}

// Frames answer CMS; other visible objects only their own colour map under WIN_CMS, which is asked
// next so that an existing map is reused instead of replaced.
xvo_ColorMap* FrameColorMap(RavlinObject* frame) {
    // GetOneAttr returns a handle as an integer. FromHandle turns it into an object, and the
    // dynamic_cast rejects anything that is not a colour map, so an attribute unknown to the
    // object or one holding another kind of object yields null.
    for (const std::uint32_t attribute : {CMS, WIN_CMS})
        if (auto* map = dynamic_cast<xvo_ColorMap*>(
                RavlinObject::FromHandle(reinterpret_cast<void*>(GetOneAttr(frame, attribute)))))
            return map;
    return nullptr;
}

} // namespace

// The order fixes each entry's index: "Navy" is 58, "Background" 70. Entries 0 to 3, 70 and 71 get
// system colours instead of their names.
char* Gcm_colornames[] = {
    const_cast<char*>("BG1"),
    const_cast<char*>("BG2"),
    const_cast<char*>("BG3"),
    const_cast<char*>("Highlight"),
    const_cast<char*>("Black"),
    const_cast<char*>("Dark Slate Gray"),
    const_cast<char*>("Dim Gray"),
    const_cast<char*>("Gray"),
    const_cast<char*>("Light Gray"),
    const_cast<char*>("White"),
    const_cast<char*>("Yellow"),
    const_cast<char*>("Gold"),
    const_cast<char*>("Khaki"),
    const_cast<char*>("Wheat"),
    const_cast<char*>("Tan"),
    const_cast<char*>("Goldenrod"),
    const_cast<char*>("Orange"),
    const_cast<char*>("Coral"),
    const_cast<char*>("Salmon"),
    const_cast<char*>("Red"),
    const_cast<char*>("Orange Red"),
    const_cast<char*>("Indian Red"),
    const_cast<char*>("Firebrick"),
    const_cast<char*>("Brown"),
    const_cast<char*>("Sienna"),
    const_cast<char*>("Maroon"),
    const_cast<char*>("Medium Violet Red"),
    const_cast<char*>("Violet Red"),
    const_cast<char*>("Pink"),
    const_cast<char*>("Green"),
    const_cast<char*>("Spring Green"),
    const_cast<char*>("Medium Spring Green"),
    const_cast<char*>("Green Yellow"),
    const_cast<char*>("Pale Green"),
    const_cast<char*>("Yellow Green"),
    const_cast<char*>("Lime Green"),
    const_cast<char*>("Medium Sea Green"),
    const_cast<char*>("Sea Green"),
    const_cast<char*>("Forest Green"),
    const_cast<char*>("Olive Drab"),
    const_cast<char*>("Dark Olive Green"),
    const_cast<char*>("Dark Green"),
    const_cast<char*>("Cadet Blue"),
    const_cast<char*>("Medium Aquamarine"),
    const_cast<char*>("Dark Turquoise"),
    const_cast<char*>("Medium Turquoise"),
    const_cast<char*>("Turquoise"),
    const_cast<char*>("Aquamarine"),
    const_cast<char*>("Cyan"),
    const_cast<char*>("Blue"),
    const_cast<char*>("Medium Blue"),
    const_cast<char*>("Medium Slate Blue"),
    const_cast<char*>("Cornflower Blue"),
    const_cast<char*>("Sky Blue"),
    const_cast<char*>("Light Blue"),
    const_cast<char*>("Light Steel Blue"),
    const_cast<char*>("Steel Blue"),
    const_cast<char*>("Dark Slate Blue"),
    const_cast<char*>("Navy"),
    const_cast<char*>("Navy Blue"),
    const_cast<char*>("Midnight Blue"),
    const_cast<char*>("Dark Orchid"),
    const_cast<char*>("Medium Orchid"),
    const_cast<char*>("Orchid"),
    const_cast<char*>("Magenta"),
    const_cast<char*>("Violet"),
    const_cast<char*>("Plum"),
    const_cast<char*>("Thistle"),
    const_cast<char*>("Blue Violet"),
    const_cast<char*>("Slate Blue"),
    const_cast<char*>("Background"),
    const_cast<char*>("Foreground"),
    nullptr,
};

// Every call returns the same array, so every map made here shares one name buffer.
char* gcm_colormap_name() {
    return mapName;
}

// A linear scan that returns the first match, so "Navy" gives 58 and "Navy Blue" 59; null or an
// unknown name gives -1.
int gcm_color_index(const char* name) {
    if (!name)
        return -1;
    for (int index = 0; index < gcmCount; ++index)
        if (CompareStrings(Gcm_colornames[index], name, false) == 0)
            return index;
    return -1;
}

void gcm_initialize_colors(void* frame, const char* background, const char* foreground) {
    RavlinObject* object = RavlinObject::FromHandle(frame);
    // A handle that is not a live toolkit object makes the call do nothing.
    if (!object)
        return;
    // Must come before SetNamedEntry, which reads the cached pixels for map names.
    FillMapPixels();
    auto* map = FrameColorMap(object);
    // Only a map made here still needs an owner; an existing map already belongs to the frame and
    // is just refilled in place.
    const bool made = map == nullptr;
    if (made)
        map = static_cast<xvo_ColorMap*>(xvo_ColorMap::SMetaType_xvo_ColorMap()->New(nullptr));
    if (!map)
        return;
    map->BeginChange();
    map->SetName(gcm_colormap_name());
    map->SetStartAtZero(true);
    map->SetColorCount(gcmCount);
    for (int index = 0; index < gcmCount; ++index)
        SetMapPixel(map, index, mapPixels[std::size_t(index)]);
    // The overrides come after the full fill, so a caller's name wins over the table's Background
    // and Foreground.
    SetNamedEntry(map, gcmBackground, background);
    SetNamedEntry(map, gcmForeground, foreground);
    map->EndChange();
    if (!made)
        return;
    SetOneAttr(object, WIN_CMS, map);
    // A frame that does not take the map would leave it to nobody.
    if (GetOneAttr(object, WIN_CMS) != reinterpret_cast<std::intptr_t>(map))
        map->Free();
}

void* gcm_color_palette_menu_create() {
    return nullptr;
}
