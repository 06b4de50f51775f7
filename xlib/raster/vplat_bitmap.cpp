/*
 * Creates images that stand for X pixmaps and bitmaps, fills them from X bitmap data, and reads
 * and writes pixel values packed with red in the low byte, the same layout in both directions.
 */
#include "vplat_bitmap_p.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <memory>

namespace vplat {

namespace {

// A null image, as when allocation fails, is destroyed by the unique_ptr and nullptr is returned;
// otherwise ownership passes to the caller.
QImage* Checked(std::unique_ptr<QImage> image) {
    return image->isNull() ? nullptr : image.release();
}

bool XBitmapBit(const char* data, int width, int x, int y) {
    // Rows are padded to whole bytes: width 10 gives 2 bytes per row, so pixel (9, 1) is bit 1 of
    // byte 3.
    const int rowBytes = (width + 7) / 8;
    return (static_cast<unsigned char>(data[y * rowBytes + x / 8]) >> (x % 8)) & 1;
}

} // namespace

QImage* CreateBitmap(int width, int height, int depth) {
    if (width < 1 || height < 1)
        return nullptr;
    if (depth != 1)
        return Checked(std::make_unique<QImage>(width, height, QImage::Format_RGB32));
    auto image = std::make_unique<QImage>(width, height, QImage::Format_Mono);
    // Index 0 is black and index 1 white, so a stored value of 1 shows white.
    image->setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return Checked(std::move(image));
}

QImage* BitmapFromXBitmap(const char* data, int width, int height) {
    QImage* image = data ? CreateBitmap(width, height, 1) : nullptr;
    // The image test in the loop condition skips all work when data is null or creation failed.
    for (int y = 0; image && y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->setPixel(x, y, XBitmapBit(data, width, x, y) ? 1 : 0);
    return image;
}

QImage* PixmapFromXBitmap(const char* data, int width, int height, std::uint32_t foreground,
                          std::uint32_t background) {
    QImage* image = data ? CreateBitmap(width, height, 24) : nullptr;
    for (int y = 0; image && y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixelAt(*image, x, y, XBitmapBit(data, width, x, y) ? foreground : background);
    return image;
}

QImage* CreateMeasureImage() {
    auto* image = new QImage(1, 1, QImage::Format_RGB32);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // 96 DPI gives 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre; without a primary
        // screen the image keeps its default density.
        const int dotsPerMeter = static_cast<int>(std::lround(screen->logicalDotsPerInch() / 0.0254));
        image->setDotsPerMeterX(dotsPerMeter);
        image->setDotsPerMeterY(dotsPerMeter);
    }
    return image;
}

std::uint32_t PixelAt(const QImage& image, int x, int y) {
    if (!image.valid(x, y))
        return 0;
    if (image.depth() == 1)
        return image.pixelIndex(x, y);
    const QRgb rgb = image.pixel(x, y);
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

void SetPixelAt(QImage& image, int x, int y, std::uint32_t pixel) {
    if (!image.valid(x, y))
        return;
    if (image.depth() == 1)
        return image.setPixel(x, y, pixel & 1);
    image.setPixel(x, y, qRgb(pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF));
}

} // namespace vplat
