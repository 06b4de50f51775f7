// Exact pixel rasterisation for the drawing context's image targets: points, thin lines, rectangle and
// polygon fills and pie slices, each pixel stored through an Xlib function (the boolean of the source
// and the destination). QPainter's rasteriser places thin lines and polygon edges differently from an X
// server, so the shapes whose pixels an Xlib program can predict are drawn here.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <cstdint>

namespace vplat {

/// The stored value of an Xlib function of source s and destination d (function taken modulo 16).
std::uint32_t RasterOp(int function, std::uint32_t s, std::uint32_t d);

/// Stores pixels of one value into an RGB32 or mono image through a function, clipped to the image.
/// The image must stay alive and unshared (not copied) while the writer is used.
class t_PixelWriter {
public:
    t_PixelWriter(QImage& image, int function, std::uint32_t value);
    void Plot(int x, int y) {
        if (static_cast<unsigned>(x) >= m_width || static_cast<unsigned>(y) >= m_height)
            return;
        if (m_mono)
            return PlotMono(x, y);
        std::uint32_t& pixel =
            reinterpret_cast<std::uint32_t*>(m_bits + static_cast<std::ptrdiff_t>(y) * m_stride)[x];
        pixel = m_copy ? m_stored : (RasterOp(m_function, m_value, pixel) | 0xFF000000U);
    }
    void Span(int x1, int x2, int y); // x1..x2 inclusive
    /// A span of `length` pixels from x; short spans wholly inside a 32-bit target go the direct way.
    void Run(int x, int y, int length) {
        if (m_mono || static_cast<unsigned>(y) >= m_height || x < 0 || x + length > static_cast<int>(m_width))
            return Span(x, x + length - 1, y);
        std::uint32_t* pixel = Address(x, y);
        for (int k = 0; k < length; ++k)
            Store(pixel + k);
    }
    /// Stores every pixel of the rectangle, clipped to the image.
    void Fill(const QRect& rect);
    int Function() const { return m_function; }
    std::uint32_t Value() const { return m_value; }
    /// Whether the target is 32 bits a pixel, so that pixels may be stored through Address and Store.
    bool Direct() const { return !m_mono; }
    bool Contains(QPoint p) const {
        return static_cast<unsigned>(p.x()) < m_width && static_cast<unsigned>(p.y()) < m_height;
    }
    std::uint32_t* Address(int x, int y) const {
        return reinterpret_cast<std::uint32_t*>(m_bits + static_cast<std::ptrdiff_t>(y) * m_stride) + x;
    }
    std::ptrdiff_t Stride() const { return m_stride; }
    /// Stores the value at a pixel of a direct target known to lie inside it.
    void Store(std::uint32_t* pixel) const {
        *pixel = m_copy ? m_stored : (RasterOp(m_function, m_value, *pixel) | 0xFF000000U);
    }
    void SetValue(std::uint32_t value) {
        m_value = value;
        m_stored = value | 0xFF000000U;
    }

private:
    void PlotMono(int x, int y);

    QImage& m_image;
    uchar* m_bits;
    std::ptrdiff_t m_stride;
    unsigned m_width, m_height;
    int m_function;
    std::uint32_t m_value, m_stored;
    bool m_mono, m_copy;
};

/// The dash state of a thin line: pixels count along the major axis, alternating on and off runs.
struct t_DashState {
    int length = 0; // 0: solid
    int position = 0;
    bool On() const { return length == 0 || (position / length) % 2 == 0; }
    void Step() {
        if (length > 0)
            position = (position + 1) % (2 * length);
    }
};

/// A thin line by the X server's Bresenham rule; `drawLast` plots the end
/// point. `off` (may be null) receives the pixels of the off dashes.
void ThinLine(t_PixelWriter& on, t_PixelWriter* off, t_DashState& dash, QPoint from, QPoint to,
              bool drawLast);

/// Fills an even-odd polygon: a pixel is inside when its point lies inside, left and top edges
/// inclusive.
void FillPolygonEvenOdd(t_PixelWriter& writer, const QPoint* points, int count);

} // namespace vplat
