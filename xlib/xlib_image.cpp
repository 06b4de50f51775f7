/*
 * Client-side XImage records are allocated with calloc and carry a table of operations that the
 * public calls dispatch through. Two layouts are handled. ZPixmap stores one 32-bit word per
 * pixel. Every other format stores one bit per pixel, the leftmost pixel in the least significant
 * bit of its byte. Records made here release only themselves unless this layer also allocated the
 * pixel buffer. XGetImage copies a drawable's QImage into such a record, and XPutImage converts a
 * record into a QImage block and blits it through the drawable's draw context.
 */
#include <Ravlin/xlib_image.h>

#include <Ravlin/t_xdrawable.h>
#include <Ravlin/t_xgcontext.h>
#include "vplat_bitmap_p.h"
#include "vplat_context_p.h"
#include <Ravlin/xlib_constants.h>
#include "xlib_registry_p.h"

#include <cstdlib>
#include <cstring>

using namespace WXLib;

namespace {

// Largest accepted width or height, 32768.
constexpr unsigned int maxSide = 1U << 15;

// Any format other than ZPixmap is treated as one bit per pixel.
bool WordFormat(const XImage* image) {
    return image->format == ZPixmap;
}

unsigned char* RowOf(const XImage* image, int y) {
    // xoffset is added to the start of each row as a byte count.
    return reinterpret_cast<unsigned char*>(image->data) + static_cast<long>(image->bytes_per_line) * y +
           image->xoffset;
}

bool Inside(const XImage* image, int x, int y) {
    // A record without data reads as 0 and ignores writes.
    return image->data && x >= 0 && y >= 0 && x < image->width && y < image->height;
}

unsigned long GetPixel(XImage* image, int x, int y) {
    if (!Inside(image, x, y))
        return 0;
    unsigned char* row = RowOf(image, y);
    if (WordFormat(image)) {
        std::uint32_t word;
        std::memcpy(&word, row + 4 * x, 4);
        return word;
    }
    // Pixel x lives in byte x / 8 at bit x % 8; x = 10 is bit 2 of byte 1.
    return (row[x / 8] >> (x % 8)) & 1;
}

int PutPixel(XImage* image, int x, int y, unsigned long pixel) {
    if (!Inside(image, x, y))
        return 0;
    unsigned char* row = RowOf(image, y);
    if (WordFormat(image)) {
        const auto word = static_cast<std::uint32_t>(pixel);
        std::memcpy(row + 4 * x, &word, 4);
    } else if (pixel) {
        row[x / 8] = static_cast<unsigned char>(row[x / 8] | (1 << (x % 8)));
    } else {
        row[x / 8] = static_cast<unsigned char>(row[x / 8] & ~(1 << (x % 8)));
    }
    return 1;
}

int DestroyRecord(XImage* image) {
    std::free(image);
    return 1;
}

// The destroy operation of images whose pixel buffer this layer allocated.
int DestroyRecordAndData(XImage* image) {
    std::free(image->data);
    return DestroyRecord(image);
}

int AddPixel(XImage* image, long value);
XImage* SubImage(XImage* image, int x, int y, unsigned int width, unsigned int height);

XImage* NewRecord() {
    // calloc leaves every field zero and data null.
    auto* image = static_cast<XImage*>(std::calloc(1, sizeof(XImage)));
    if (!image)
        return nullptr;
    image->f.create_image = XCreateImage;
    image->f.destroy_image = DestroyRecord;
    image->f.get_pixel = GetPixel;
    image->f.put_pixel = PutPixel;
    image->f.sub_image = SubImage;
    image->f.add_pixel = AddPixel;
    return image;
}

int BytesPerLine(int format, int width) {
    // One-bit rows take whole bytes, so a width of 10 gives 2.
    return format == ZPixmap ? width * 4 : (width + 7) / 8;
}

// A record of the source's kind with a cleared buffer of its own, released with the record.
XImage* BlankLike(const XImage* source, int width, int height) {
    XImage* image = NewRecord();
    if (!image)
        return nullptr;
    *image = XImage{source->width, source->height, 0, source->format, nullptr, source->byte_order,
                    source->bitmap_unit, source->bitmap_bit_order, source->bitmap_pad, source->depth,
                    BytesPerLine(source->format, width), source->bits_per_pixel, source->red_mask,
                    source->green_mask, source->blue_mask, nullptr, image->f};
    image->width = width;
    image->height = height;
    // The extra byte keeps the request nonzero when a side is 0, because SubImage lets a 0 width
    // or height through.
    image->data = static_cast<char*>(std::calloc(static_cast<std::size_t>(height) * image->bytes_per_line + 1, 1));
    // The buffer is released together with the record.
    image->f.destroy_image = DestroyRecordAndData;
    if (!image->data) {
        std::free(image);
        return nullptr;
    }
    return image;
}

XImage* SubImage(XImage* image, int x, int y, unsigned int width, unsigned int height) {
    if (width > maxSide || height > maxSide)
        return nullptr;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    XImage* sub = BlankLike(image, w, h);
    if (!sub)
        return nullptr;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (Inside(image, x + col, y + row))
                PutPixel(sub, col, row, GetPixel(image, x + col, y + row));
    return sub;
}

int AddPixel(XImage* image, long value) {
    // Adding 0, or adding to a record without data, changes nothing and reports 1.
    if (value == 0 || !image->data)
        return 1;
    for (int y = 0; y < image->height; ++y) {
        if (WordFormat(image)) {
            for (int x = 0; x < image->width; ++x)
                PutPixel(image, x, y, GetPixel(image, x, y) + static_cast<unsigned long>(value));
        } else if (value & 1) {
            unsigned char* row = RowOf(image, y);
            for (int i = 0; i < image->bytes_per_line; ++i)
                row[i] = static_cast<unsigned char>(~row[i]);
        }
    }
    return 1;
}

} // namespace

XImage* XCreateImage(Display*, Visual*, unsigned int depth, int format, int offset, char* data, unsigned int width,
                     unsigned int height, int bitmapPad, int bytesPerLine) {
    // Zero or oversized sides give null before anything is allocated.
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        return nullptr;
    XImage* image = NewRecord();
    if (!image)
        return nullptr;
    image->width = static_cast<int>(width);
    image->height = static_cast<int>(height);
    image->xoffset = offset;
    image->format = format;
    // The caller's buffer is referenced, and DestroyRecord does not free it.
    image->data = data;
    image->depth = static_cast<int>(depth);
    // Pads other than 16 or 32 become 8; bitmap_unit is set to 32 either way.
    image->bitmap_pad = (bitmapPad == 16 || bitmapPad == 32) ? bitmapPad : 8;
    image->bitmap_unit = 32;
    image->bytes_per_line = bytesPerLine;
    if (bytesPerLine < 1 && format == ZPixmap) {
        image->bytes_per_line = image->width * 4;
    } else if (bytesPerLine < 1) {
        // One-bit rows padded to whole 16-bit units.
        image->bitmap_pad = 16;
        // The row length is rounded up to an even number of bytes: a width of 17 needs 3 bytes,
        // which becomes 4.
        image->bytes_per_line = (((image->width + 7) / 8) + 1) & ~1;
    }
    image->bits_per_pixel = format == ZPixmap ? 32 : 1;
    if (format == ZPixmap) {
        // The masks match the header's layout, with red in the low byte.
        image->red_mask = 0xFF;
        image->green_mask = 0xFF00;
        image->blue_mask = 0xFF0000;
    }
    return image;
}

int XDestroyImage(XImage* image) {
    if (!image)
        return 0;
    // A record without a destroy operation is still freed.
    return image->f.destroy_image ? image->f.destroy_image(image) : DestroyRecord(image);
}

unsigned long XGetPixel(XImage* image, int x, int y) {
    return (image && image->f.get_pixel) ? image->f.get_pixel(image, x, y) : 0;
}

int XPutPixel(XImage* image, int x, int y, unsigned long pixel) {
    return (image && image->f.put_pixel) ? image->f.put_pixel(image, x, y, pixel) : 0;
}

XImage* XSubImage(XImage* image, int x, int y, unsigned int width, unsigned int height) {
    return (image && image->f.sub_image) ? image->f.sub_image(image, x, y, width, height) : nullptr;
}

int XAddPixel(XImage* image, long value) {
    return (image && image->f.add_pixel) ? image->f.add_pixel(image, value) : 0;
}

XImage* XGetImage(Display*, Drawable drawable, int x, int y, unsigned int width, unsigned int height,
                  unsigned long, int) {
    t_XDrawable* source = LiveDrawable(drawable);
    const QImage* pixels = source ? source->Pixels() : nullptr;
    if (!pixels || width < 1 || height < 1 || width > maxSide || height > maxSide)
        return nullptr;
    XImage shape{};
    shape.format = pixels->depth() == 1 ? XYPixmap : ZPixmap;
    // Because bytesPerLine is passed as 0, a one-bit pixmap takes the 16-bit padding path, and the
    // pad of 32 is replaced.
    XImage* image = XCreateImage(nullptr, nullptr, static_cast<unsigned int>(source->depth), shape.format, 0, nullptr,
                                 width, height, 32, 0);
    if (!image)
        return nullptr;
    image->data = static_cast<char*>(std::calloc(static_cast<std::size_t>(image->bytes_per_line) * height + 1, 1));
    if (!image->data) {
        std::free(image);
        return nullptr;
    }
    // Setting this after allocation lets XDestroyImage free the buffer made here.
    image->f.destroy_image = DestroyRecordAndData;
    for (int row = 0; row < image->height; ++row)
        for (int col = 0; col < image->width; ++col)
            PutPixel(image, col, row, vplat::PixelAt(*pixels, x + col, y + row));
    return image;
}

int XPutImage(Display*, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY, int destinationX,
              int destinationY, unsigned int width, unsigned int height) {
    t_XDrawable* target = LiveDrawable(drawable);
    t_XGContext* context = LiveGC(gc);
    // A null GC is accepted and passed on as no context, but a non-null GC must be live.
    if (!target || !image || (gc && !context) || width < 1 || height < 1 || width > maxSide || height > maxSide)
        return 0;
    // A null draw context ends the call before any pixels are converted.
    vplat::t_DrawContext* dc = target->BeginDraw(GCFunction | GCForeground | GCBackground, context);
    if (!dc)
        return 0;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const bool oneBit = !WordFormat(image);
    QImage block(w, h, QImage::Format_RGB32);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const unsigned long value = XGetPixel(image, sourceX + col, sourceY + row);
            // One-bit sources paint set bits in the context's foreground and clear bits in its
            // background; a ZPixmap value is taken as the pixel itself. Source points outside the
            // image read as 0.
            const auto pixel = static_cast<std::uint32_t>(oneBit ? (value ? dc->Foreground() : dc->Background()) : value);
            vplat::SetPixelAt(block, col, row, pixel);
        }
    dc->Blit(QPoint(destinationX, destinationY), block, block.rect(), dc->MixMode());
    // EndDraw pairs with the BeginDraw above and is reached only after the blit.
    target->EndDraw();
    return 1;
}
