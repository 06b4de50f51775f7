// Platform bitmaps: heap images standing for pixmaps. Depth 1 is a Mono image whose colour table is
// black, white; every other depth is RGB32. Pixel values put red in the low byte.
#pragma once


#include <QImage>

#include <cstdint>

namespace vplat {

/// A new image of the size, contents undefined; null when a size is below 1 or memory runs out.
QImage* CreateBitmap(int width, int height, int depth);
/// A one-bit image from X bitmap data: rows top to bottom, each padded to a whole byte, the leftmost
/// pixel in the least significant bit, a set bit is 1. Reads exactly height * ((width + 7) / 8) bytes.
QImage* BitmapFromXBitmap(const char* data, int width, int height);
/// The same data as an RGB32 image: set bits take the pixel `foreground`, clear bits `background`.
QImage* PixmapFromXBitmap(const char* data, int width, int height, std::uint32_t foreground,
                                          std::uint32_t background);
/// A 1 x 1 image at the primary screen's logical DPI, to measure fonts on.
QImage* CreateMeasureImage();
/// The pixel value at (x, y): 0 or 1 on a one-bit image; 0 outside the image.
std::uint32_t PixelAt(const QImage& image, int x, int y);
/// Stores a pixel value at (x, y); ignored outside the image.
void SetPixelAt(QImage& image, int x, int y, std::uint32_t pixel);

} // namespace vplat
