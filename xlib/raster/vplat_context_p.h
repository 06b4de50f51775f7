// The drawing context the Xlib layer draws through: a pixmap image or an outside painter, with a pen,
// colours, a font and a mix mode (an Xlib function, 0-15) that every drawing call honours.
#pragma once


#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

namespace vplat {
class t_CoreFont;
class t_GlyphCache;
}

namespace vplat {

enum class e_Dash { Solid, OnOff, Double };

/// How lines are drawn. Width 0 is the thin line of one pixel, placed as an X server places it.
struct t_LinePen {
    int width = 0;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    e_Dash dash = e_Dash::Solid;
    int dashLength = 4; // pixels on, then as many off
    int dashOffset = 0;
    bool drawLast = true; // false: a thin line leaves its end point out
};

/// One open drawing target. Begin/End nest: only the outermost pair opens and closes anything.
/// On an image, shapes are rasterised here pixel by pixel (or rendered as a coverage mask by
/// QPainter) and stored through the mix mode, so raster operations act on every call, text included.
/// On an outside painter, the mix mode becomes the painter's composition mode.
class t_DrawContext {
public:
    /// An image target (RGB32, or Mono for one-bit pixmaps); not owned.
    explicit t_DrawContext(QImage* image);
    /// An outside painter, active while the context is used; not owned.
    explicit t_DrawContext(QPainter* painter);
    ~t_DrawContext();
    t_DrawContext(const t_DrawContext&) = delete;
    t_DrawContext& operator=(const t_DrawContext&) = delete;

    /// False when there is nothing to draw on.
    bool Begin();
    void End();
    int Nesting() const { return m_nesting; }
    /// Saves pen, colours, font and mix mode; returns the identifier RestoreState takes.
    int SaveState();
    /// Restores the state saved under `id` and forgets every later one; unknown ids are ignored.
    void RestoreState(int id);

    void SetPen(const t_LinePen& pen) { m_state.pen = pen; }
    const t_LinePen& Pen() const { return m_state.pen; }
    /// Pixel values: red in the low byte, green in the second, blue in the third.
    void SetForeground(std::uint32_t pixel) { m_state.foreground = pixel; }
    void SetBackground(std::uint32_t pixel) { m_state.background = pixel; }
    std::uint32_t Foreground() const { return m_state.foreground; }
    std::uint32_t Background() const { return m_state.background; }
    void SetFont(const QFont& font) { m_state.font = font; }
    /// An X bitmap font that text uses instead of the platform font; null for none.
    void SetCoreFont(std::shared_ptr<const t_CoreFont> font) { m_state.coreFont = std::move(font); }
    const QFont& Font() const { return m_state.font; }
    /// The Xlib function (taken modulo 16) that stores every pixel drawn.
    void SetMixMode(int function) { m_state.function = function & 15; }
    /// Whether Pie fills the segment cut off by the chord instead of the slice.
    void SetChordFill(bool chord) { m_state.chord = chord; }
    int MixMode() const { return m_state.function; }

    void SetPixel(QPoint point);
    void MoveTo(QPoint point) { m_position = point; }
    void LineTo(QPoint point);
    /// n - 1 joined segments; nothing for n < 2.
    void Polyline(const QPoint* points, int count);
    /// Fills the even-odd interior, no outline; nothing for n < 3.
    void Polygon(const QPoint* points, int count);
    /// The arc of the ellipse inscribed in `box` (Xlib's angles: 64ths of a degree, counter-clockwise
    /// from three o'clock; a negative extent runs clockwise; 360 degrees or more is the whole ellipse).
    void Arc(const QRect& box, int angle1, int angle2);
    /// The filled pie slice of the same arc, or its chord segment when the arc mode is chord.
    void Pie(const QRect& box, int angle1, int angle2);
    /// Fills `rect` (right and bottom edges excluded) with the foreground.
    void FillRect(const QRect& rect);
    /// Text with its baseline at `origin.y()`. `imageText`: the text's box is filled with the
    /// background first and both are stored as plain copies.
    void TextOut(QPoint origin, const QString& text, bool imageText);
    /// The width and line height of `text` in the current font.
    QSize MeasureText(const QString& text) const;
    /// Copies `source` (clipped to its image) to `destination` through `function`. The source may be
    /// this context's own image; overlapping areas copy as if through a buffer.
    void Blit(QPoint destination, const QImage& source, const QRect& sourceRect, int function);
    QImage* Image() const { return m_image; }
    /// A rectangle holding every pixel drawn since the last call, which empties it.
    QRect TakeDrawn() { return std::exchange(m_drawn, QRect()); }

private:
    struct t_State {
        t_LinePen pen;
        std::uint32_t foreground = 0;
        std::uint32_t background = 0xFFFFFF;
        QFont font;
        std::shared_ptr<const t_CoreFont> coreFont;
        int function = 3;
        bool chord = false;
    };

    std::uint32_t Stored(std::uint32_t pixel) const;
    // The union by hand: it runs on every call, and QRect's operator lives out of line in Qt.
    void Touch(const QRect& rect) {
        if (rect.isEmpty())
            return;
        if (m_drawn.isEmpty())
            return void(m_drawn = rect);
        m_drawn.setCoords(std::min(m_drawn.left(), rect.left()), std::min(m_drawn.top(), rect.top()),
                          std::max(m_drawn.right(), rect.right()), std::max(m_drawn.bottom(), rect.bottom()));
    }
    /// The points' bounds grown by the pen's reach.
    QRect StrokeBounds(const QPoint* points, int count) const;
    void TouchStroke(const QPoint* points, int count);
    void StrokeThin(const QPoint* points, int count, bool closedSkip);
    bool SteppedArc(const QRect& box, int angle1, int angle2);
    void StrokeSolidWide(const QPoint* points, int count);
    void StrokeDashedWide(const QPoint* points, int count);
    void BlitRows(const QImage& source, const QRect& area, QPoint to, int function);
    void TextOnPainter(QPoint origin, const QString& text, bool imageText);
    void PaintOnPainter(const std::function<void(QPainter&)>& paint, bool fill);

    QImage* m_image = nullptr;
    QPainter* m_painter = nullptr;
    int m_nesting = 0;
    t_State m_state;
    std::vector<t_State> m_saved;
    QPoint m_position;
    QRect m_drawn;
    std::unique_ptr<t_GlyphCache> m_glyphs; // made by the first text drawn on an image
};

} // namespace vplat
