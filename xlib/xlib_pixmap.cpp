/*
 * Makes pixmaps by checking the requested size, having vplat allocate an image, then wrapping that
 * image in a new pixmap drawable that records its depth. XFreePixmap takes the same path
 * backwards: it looks the handle up in the live registry and releases both the drawable and its
 * image. Every creation call returns null for sizes outside 1 to 32768 or when no image comes
 * back.
 */
#include <Ravlin/xlib_pixmap.h>

#include <Ravlin/t_xdrawable.h>
#include "vplat_bitmap_p.h"
#include "xlib_registry_p.h"


using namespace WXLib;

namespace {

// 1 << 15, that is 32768 pixels on a side.
constexpr unsigned int maxSide = 1U << 15;
// The depth of pixmaps made for the screen: this layer's pixmaps hold 32-bit pixels of 24 colour bits.
constexpr int screenDepth = 24;

bool SaneSize(unsigned int width, unsigned int height) {
    return width >= 1 && height >= 1 && width <= maxSide && height <= maxSide;
}

// A null image from vplat gives a null pixmap, so allocation failure reaches the caller as null.
Pixmap Wrap(QImage* image, int depth) {
    if (!image)
        return nullptr;
    auto* drawable = static_cast<t_XDrawable*>(Ondrel_NewObject<t_XDrawable>(nullptr));
    drawable->SetHandle(image, t_XDrawable::kindPixmap);
    drawable->depth = depth;
    return drawable;
}

} // namespace

Pixmap XCreatePixmap(Display*, Drawable, unsigned int width, unsigned int height, unsigned int depth) {
    if (!SaneSize(width, height) || depth > 32)
        return nullptr;
    // Depths a pixmap cannot have take the screen's.
    const bool known = depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    // Depth 12 or 0, for example, becomes 24, while a depth above 32 was already refused.
    const int kept = known ? static_cast<int>(depth) : screenDepth;
    return Wrap(vplat::CreateBitmap(static_cast<int>(width), static_cast<int>(height), kept), kept);
}

Pixmap XCreateBitmapFromData(Display*, Drawable, const char* data, unsigned int width, unsigned int height) {
    if (!data || !SaneSize(width, height))
        return nullptr;
    return Wrap(vplat::BitmapFromXBitmap(data, static_cast<int>(width), static_cast<int>(height)), 1);
}

Pixmap XCreatePixmapFromBitmapData(Display*, Drawable, char* data, unsigned int width, unsigned int height,
                                   unsigned long foreground, unsigned long background, unsigned int) {
    if (!data || !SaneSize(width, height))
        return nullptr;
    // The pixels are cut to 32 bits. The trailing depth argument is ignored, and the pixmap always
    // takes screenDepth.
    return Wrap(vplat::PixmapFromXBitmap(data, static_cast<int>(width), static_cast<int>(height),
                                         static_cast<std::uint32_t>(foreground),
                                         static_cast<std::uint32_t>(background)),
                screenDepth);
}

int XFreePixmap(Display*, Pixmap pixmap) {
    t_XDrawable* drawable = LiveDrawable(pixmap);
    QImage* image = drawable ? drawable->Image() : nullptr;
    if (!image)
        return 0;
    // The image pointer is read before Free runs, so it can still be deleted afterwards. A widget
    // drawable has no image and is left alone, with result 0.
    drawable->Free();
    delete image;
    return 1;
}
