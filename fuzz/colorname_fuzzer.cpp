// Colour names and "#" colour strings through xlib_GetColorByName, XParseColor and XLookupColor, with
// the property that a table name found for a pixel leads back to that pixel.
#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xlib_xcolor.h>

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const int pixel = xlib_GetColorByName(name.c_str());

    XColor exact{};
    XColor screen{};
    const Status parsed = XParseColor(nullptr, nullptr, name.c_str(), &exact);
    const Status looked = XLookupColor(nullptr, nullptr, name.c_str(), &exact, &screen);
    if (parsed != looked || (parsed != 0) != (pixel != xlib_NoColor) ||
        exact.pixel != static_cast<unsigned long>(pixel))
        std::abort();

    int asPixel = 0;
    std::memcpy(&asPixel, data, size < sizeof asPixel ? size : sizeof asPixel);
    for (const int p : {pixel, asPixel}) {
        const char* found = xlib_GetNameByColor(p);
        if (*found && xlib_GetColorByName(found) != p) std::abort();
    }
    return 0;
}
