/*
 * Draws X-style graphics either into a QImage with the server-exact rasterizers (thin and wide
 * strokes, dashes, arcs, fills, glyphs, blits) or onto an outside QPainter through Qt paths. Each
 * drawing call first passes a generous bounding box to Touch, then branches on whether a painter
 * is set. Painter drawing goes through PaintOnPainter, which maps the X raster function to a
 * composition mode and restores the painter afterwards. Image drawing builds t_PixelWriter objects
 * from the state's function and a pixel converted by Stored. The state can be pushed and popped as
 * a stack, and Begin and End keep a nesting count.
 */
#include "vplat_context_p.h"

#include "vplat_fillarc_p.h"

#include "vplat_glyphcache_p.h"
#include "vplat_raster_p.h"
#include "vplat_widearc_p.h"
#include "vplat_widedash_p.h"
#include "vplat_widestroke_p.h"
#include "vplat_zeroarc_p.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vplat {

namespace {

// Red comes from the low byte, green from the next and blue from the third.
QColor ColorOfPixel(std::uint32_t pixel) {
    return QColor(pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF);
}

// Indexed by the X raster function 0 to 15; index 3 (copy) maps to plain Source and index 5 leaves
// the destination unchanged.
constexpr QPainter::CompositionMode compositionModes[16] = {
    QPainter::RasterOp_ClearDestination,
    QPainter::RasterOp_SourceAndDestination,
    QPainter::RasterOp_SourceAndNotDestination,
    QPainter::CompositionMode_Source,
    QPainter::RasterOp_NotSourceAndDestination,
    QPainter::CompositionMode_Destination,
    QPainter::RasterOp_SourceXorDestination,
    QPainter::RasterOp_SourceOrDestination,
    QPainter::RasterOp_NotSourceAndNotDestination,
    QPainter::RasterOp_NotSourceXorDestination,
    QPainter::RasterOp_NotDestination,
    QPainter::RasterOp_SourceOrNotDestination,
    QPainter::RasterOp_NotSource,
    QPainter::RasterOp_NotSourceOrDestination,
    QPainter::RasterOp_NotSourceOrNotDestination,
    QPainter::RasterOp_SetDestination,
};

// A QPainter pen for lines and arcs on an outside painter; Qt counts dash lengths in pen widths.
QPen QtPen(const t_LinePen& pen, const QColor& color) {
    // Width 0 becomes a cosmetic pen, one device pixel wide whatever the painter's transform.
    QPen qpen(color, std::max(pen.width, 0), Qt::SolidLine, pen.cap, pen.join);
    if (pen.width == 0)
        qpen.setCosmetic(true);
    if (pen.dash != e_Dash::Solid) {
        // Dividing by the width keeps dashes in pixels: width 4 with dash length 8 gives the
        // pattern {2, 2}, which Qt scales back to 8-pixel dashes; width 0 uses a unit of 1.
        const qreal unit = std::max(pen.width, 1);
        const qreal length = std::max(pen.dashLength, 1) / unit;
        qpen.setDashPattern({length, length});
        qpen.setDashOffset(pen.dashOffset / unit);
    }
    return qpen;
}

// Functions where storing a pixel twice gives what storing it once gives (copy, and, or, set...).
bool RepeatSafe(int function) {
    // Only all-zero and all-one source and destination values are tried, each pair checking that a
    // second store over the first result leaves it unchanged.
    for (std::uint32_t s : {0U, ~0U})
        for (std::uint32_t d : {0U, ~0U})
            if (RasterOp(function, s, RasterOp(function, s, d)) != RasterOp(function, s, d))
                return false;
    return true;
}

// An open arc, a pie slice (closed through the centre) or a chord segment (closed along the chord).
enum class e_ArcShape { Open, Pie, Chord };

QPainterPath ArcPath(const QRect& box, int angle1, int angle2, e_ArcShape shape) {
    const QRectF r(box.x(), box.y(), box.width(), box.height());
    const qreal start = angle1 / 64.0;
    // Angles are in 64ths of a degree and the extent is clamped to one turn, so 400 * 64 draws a
    // full 360-degree arc.
    const qreal extent = std::clamp(angle2 / 64.0, -360.0, 360.0);
    QPainterPath path;
    // A pie starts at the centre so closing returns there; open and chord shapes start on the arc,
    // and closing a chord adds the straight line between its ends.
    if (shape == e_ArcShape::Pie)
        path.moveTo(r.center());
    else
        path.arcMoveTo(r, start);
    path.arcTo(r, start, extent);
    if (shape != e_ArcShape::Open)
        path.closeSubpath();
    return path;
}

} // namespace

t_DrawContext::t_DrawContext(QImage* image) : m_image(image) {}

t_DrawContext::t_DrawContext(QPainter* painter) : m_painter(painter) {}

t_DrawContext::~t_DrawContext() = default;

// Only the outermost Begin checks for a non-null image or an active painter; nested calls just
// deepen the count, and End never takes it below zero.
bool t_DrawContext::Begin() {
    if (m_nesting > 0)
        return ++m_nesting, true;
    const bool usable = (m_image && !m_image->isNull()) || (m_painter && m_painter->isActive());
    if (usable)
        ++m_nesting;
    return usable;
}

void t_DrawContext::End() {
    if (m_nesting > 0)
        --m_nesting;
}

int t_DrawContext::SaveState() {
    m_saved.push_back(m_state);
    // The id is the stack depth after the push, so ids start at 1.
    return static_cast<int>(m_saved.size());
}

void t_DrawContext::RestoreState(int id) {
    // Restoring drops that entry and every later one: after two saves, RestoreState(1) brings back
    // the first saved state and empties the stack; ids out of range are ignored.
    if (id < 1 || id > static_cast<int>(m_saved.size()))
        return;
    m_state = m_saved[id - 1];
    m_saved.resize(id - 1);
}

std::uint32_t t_DrawContext::Stored(std::uint32_t pixel) const {
    // One-bit images keep only bit 0; others get the RGB32 value with alpha 255 that qRgb builds.
    if (m_image && m_image->depth() == 1)
        return pixel & 1;
    return qRgb(pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF);
}

void t_DrawContext::PaintOnPainter(const std::function<void(QPainter&)>& paint, bool fill) {
    // save and restore leave the outside painter's own settings as they were; fill calls get a
    // brush and no pen, stroke calls a pen and no brush.
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(compositionModes[m_state.function]);
    const QColor color = ColorOfPixel(m_state.foreground);
    m_painter->setPen(fill ? QPen(Qt::NoPen) : QtPen(m_state.pen, color));
    m_painter->setBrush(fill ? QBrush(color) : QBrush(Qt::NoBrush));
    m_painter->setFont(m_state.font);
    paint(*m_painter);
    m_painter->restore();
}

QRect t_DrawContext::StrokeBounds(const QPoint* points, int count) const {
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x()), right = std::max(right, points[i].x());
        top = std::min(top, points[i].y()), bottom = std::max(bottom, points[i].y());
    }
    // Wide lines reach half their width beyond the points; a miter at the sharpest angle that keeps
    // one reaches a little over five widths.
    const int reach = m_state.pen.width * 6 + 2;
    // Width 3 widens the box by 20 pixels on every side; width 0 still widens it by 2.
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-reach, -reach, reach, reach);
}

void t_DrawContext::TouchStroke(const QPoint* points, int count) {
    Touch(StrokeBounds(points, count));
}

void t_DrawContext::SetPixel(QPoint point) {
    Touch(QRect(point, QSize(1, 1)));
    // The painter fills the single pixel with the brush PaintOnPainter set from the foreground.
    if (m_painter)
        return PaintOnPainter([&](QPainter& p) { p.fillRect(QRect(point, QSize(1, 1)), p.brush()); }, true);
    t_PixelWriter(*m_image, m_state.function, Stored(m_state.foreground)).Plot(point.x(), point.y());
}

void t_DrawContext::LineTo(QPoint point) {
    const QPoint points[2] = {m_position, point};
    Polyline(points, 2);
    m_position = point;
}

// Thin lines keep one dash phase along the whole polyline; joints are drawn once, and a closed
// polyline does not draw its first point again.
void t_DrawContext::StrokeThin(const QPoint* points, int count, bool closedSkip) {
    const t_LinePen& pen = m_state.pen;
    t_PixelWriter on(*m_image, m_state.function, Stored(m_state.foreground));
    t_PixelWriter offWriter(*m_image, m_state.function, Stored(m_state.background));
    t_PixelWriter* off = pen.dash == e_Dash::Double ? &offWriter : nullptr;
    // A solid pen has length 0; otherwise the phase starts at the offset modulo one on-off period,
    // so length 4 and offset 10 start 2 pixels in.
    t_DashState dash{pen.dash == e_Dash::Solid ? 0 : std::max(pen.dashLength, 1), 0};
    if (dash.length > 0)
        dash.position = pen.dashOffset % (2 * dash.length);
    // The dash state carries over between segments, and only the final segment may draw its last
    // point.
    for (int i = 0; i + 1 < count; ++i) {
        const bool last = i + 2 == count;
        ThinLine(on, off, dash, points[i], points[i + 1], last && pen.drawLast && !closedSkip);
    }
}

void t_DrawContext::StrokeSolidWide(const QPoint* points, int count) {
    const t_LinePen& pen = m_state.pen;
    // One coverage for the whole polyline, clipped to the image, stores each pixel once even where
    // segments and joins overlap.
    t_Coverage coverage(StrokeBounds(points, count).intersected(m_image->rect()));
    WideStroke(coverage, points, count, pen.width, pen.cap, pen.join);
    t_PixelWriter writer(*m_image, m_state.function, Stored(m_state.foreground));
    coverage.Store(writer);
}

void t_DrawContext::StrokeDashedWide(const QPoint* points, int count) {
    const t_LinePen& pen = m_state.pen;
    t_PixelWriter foreground(*m_image, m_state.function, Stored(m_state.foreground));
    t_PixelWriter background(*m_image, m_state.function, Stored(m_state.background));
    const t_WideDashPen dashPen{pen.width, pen.cap, pen.join, pen.dashLength, pen.dashOffset, !pen.drawLast};
    // Only a double-dash pen gets the second writer, holding the background pixel.
    WideDash(foreground, pen.dash == e_Dash::Double ? &background : nullptr, m_image->rect(), points, count,
             dashPen);
}

void t_DrawContext::Polyline(const QPoint* points, int count) {
    if (!points || count < 2)
        return;
    TouchStroke(points, count);
    // The painter gets the whole polyline as one path, with Qt's own caps, joins and dashes.
    if (m_painter) {
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        return PaintOnPainter([&](QPainter& p) { p.drawPath(path); }, false);
    }
    // Pens wider than 0 go to the wide dashed or solid stroker; width 0 goes to the thin stepper,
    // where more than two points ending on the start count as closed.
    if (m_state.pen.width > 0 && m_state.pen.dash != e_Dash::Solid)
        return StrokeDashedWide(points, count);
    if (m_state.pen.width > 0)
        return StrokeSolidWide(points, count);
    StrokeThin(points, count, count > 2 && points[0] == points[count - 1]);
}

void t_DrawContext::Polygon(const QPoint* points, int count) {
    // Fewer than three points enclose nothing; both the painter and image paths fill by the
    // even-odd rule.
    if (!points || count < 3)
        return;
    TouchStroke(points, count);
    if (m_painter) {
        const QPolygon polygon(QList<QPoint>(points, points + count));
        return PaintOnPainter([&](QPainter& p) { p.drawPolygon(polygon, Qt::OddEvenFill); }, true);
    }
    t_PixelWriter writer(*m_image, m_state.function, Stored(m_state.foreground));
    FillPolygonEvenOdd(writer, points, count);
}

// A thin arc the server's stepper draws, solid or dashed; false for one it leaves to its wide arc code.
bool t_DrawContext::SteppedArc(const QRect& box, int angle1, int angle2) {
    const t_LinePen& pen = m_state.pen;
    t_PixelWriter on(*m_image, m_state.function, Stored(m_state.foreground));
    // Solid pens use the plain stepper; dashed ones pass a background writer only for double
    // dashes.
    if (pen.dash == e_Dash::Solid)
        return ZeroArc(on, box, angle1, angle2);
    t_PixelWriter off(*m_image, m_state.function, Stored(m_state.background));
    return ZeroArcDashed(on, pen.dash == e_Dash::Double ? &off : nullptr, box, angle1, angle2, pen.dashLength,
                         pen.dashOffset);
}

void t_DrawContext::Arc(const QRect& box, int angle1, int angle2) {
    if (box.width() < 0 || box.height() < 0)
        return;
    // The box is widened by the pen width plus 2 on every side; a box of zero width or height
    // still draws.
    const int reach = m_state.pen.width + 2;
    Touch(box.adjusted(-reach, -reach, reach, reach));
    if (m_painter) {
        const QPainterPath path = ArcPath(box, angle1, angle2, e_ArcShape::Open);
        return PaintOnPainter([&](QPainter& p) { p.drawPath(path); }, false);
    }
    // When the stepper declines a thin arc, it falls through to the wide arc code with width 0.
    if (m_state.pen.width == 0 && SteppedArc(box, angle1, angle2))
        return;
    if (m_state.pen.dash == e_Dash::Solid) {
        t_PixelWriter writer(*m_image, m_state.function, Stored(m_state.foreground));
        return WideArc(writer, m_image->rect(), box, angle1, angle2, m_state.pen.width, m_state.pen.cap);
    }
    const t_LinePen& pen = m_state.pen;
    t_PixelWriter on(*m_image, m_state.function, Stored(m_state.foreground));
    t_PixelWriter off(*m_image, m_state.function, Stored(m_state.background));
    WideDashedArc(on, pen.dash == e_Dash::Double ? &off : nullptr, m_image->rect(), box, angle1, angle2,
                  pen.width, pen.cap, pen.dashLength, pen.dashOffset);
}

void t_DrawContext::Pie(const QRect& box, int angle1, int angle2) {
    // A zero extent or an empty box fills nothing.
    if (angle2 == 0 || box.width() < 1 || box.height() < 1)
        return;
    // The touched area takes one extra column and row past the box.
    Touch(box.adjusted(0, 0, 1, 1));
    if (m_painter) {
        const QPainterPath path =
            ArcPath(box, angle1, angle2, m_state.chord ? e_ArcShape::Chord : e_ArcShape::Pie);
        return PaintOnPainter([&](QPainter& p) { p.drawPath(path); }, true);
    }
    t_PixelWriter writer(*m_image, m_state.function, Stored(m_state.foreground));
    FillArc(writer, box, angle1, angle2, m_state.chord);
}

void t_DrawContext::FillRect(const QRect& rect) {
    if (rect.isEmpty())
        return;
    Touch(rect);
    if (m_painter)
        return PaintOnPainter([&](QPainter& p) { p.fillRect(rect, p.brush()); }, true);
    t_PixelWriter(*m_image, m_state.function, Stored(m_state.foreground)).Fill(rect);
}

void t_DrawContext::TextOut(QPoint origin, const QString& text, bool imageText) {
    if (m_painter)
        return TextOnPainter(origin, text, imageText);
    // The glyph cache is made on the first image text and is given the current font on every call.
    if (!m_glyphs)
        m_glyphs = std::make_unique<t_GlyphCache>();
    m_glyphs->UseFont(m_state.font, m_state.coreFont);
    const int advance = m_glyphs->Advance(text);
    const QRect box(origin.x(), origin.y() - m_glyphs->Ascent(), advance, m_glyphs->Height());
    // The touched box is widened sideways by the widest glyph's width and by one row above and
    // below.
    const int reach = m_glyphs->MaxWidth();
    Touch(box.adjusted(-reach, -1, reach, 1));
    // Image text fills the advance box with the background using function 3, copy, and then draws
    // the glyphs with copy as well, whatever the state's function.
    if (imageText) {
        t_PixelWriter background(*m_image, 3, Stored(m_state.background));
        for (int y = box.top(); y <= box.bottom(); ++y)
            background.Span(box.left(), box.right(), y);
    }
    const int function = imageText ? 3 : m_state.function;
    t_PixelWriter writer(*m_image, function, Stored(m_state.foreground));
    // For repeat-safe functions glyphs are plotted one by one, since pixels hit twice by
    // overlapping glyphs come out the same.
    if (RepeatSafe(function))
        return m_glyphs->Plot(writer, origin, text);
    // The ink of the whole string is one union, so overlapping glyphs store each pixel once.
    t_Coverage ink(box.adjusted(-reach, -1, reach, 1).intersected(m_image->rect()));
    m_glyphs->Cover(ink, origin, text);
    ink.Store(writer);
}

void t_DrawContext::TextOnPainter(QPoint origin, const QString& text, bool imageText) {
    QFont font = m_state.font;
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QRect box(origin.x(), origin.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                    metrics.height());
    const int saved = m_state.function;
    // Image text switches the function to copy for the call so PaintOnPainter picks the Source
    // mode; the old function is put back afterwards.
    if (imageText)
        m_state.function = 3;
    PaintOnPainter(
        [&](QPainter& p) {
            if (imageText)
                p.fillRect(box, ColorOfPixel(m_state.background));
            p.setPen(ColorOfPixel(m_state.foreground));
            p.setFont(font);
            p.drawText(origin, text);
        },
        true);
    m_state.function = saved;
}

QSize t_DrawContext::MeasureText(const QString& text) const {
    // Core fonts are measured through a temporary glyph cache, as image drawing does; other fonts
    // use QFontMetrics.
    if (m_state.coreFont) {
        t_GlyphCache glyphs;
        glyphs.UseFont(m_state.font, m_state.coreFont);
        return QSize(glyphs.Advance(text), glyphs.Height());
    }
    const QFontMetrics metrics(m_state.font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

namespace {

// Copies `rows` rows of `bytes` bytes; a negative stride walks upwards.
void CopyRows(uchar* into, qsizetype intoStride, const uchar* from, qsizetype fromStride, std::size_t bytes,
              int rows) {
    // memmove allows source and target rows to overlap within one image.
    for (int i = 0; i < rows; ++i, into += intoStride, from += fromStride)
        std::memmove(into, from, bytes);
}

} // namespace

// Stores an RGB32 area row by row, clipped to the image. The source may be this image: rows and
// pixels are then taken in the order that reads each source pixel before it is overwritten.
void t_DrawContext::BlitRows(const QImage& source, const QRect& area, QPoint to, int function) {
    // Only the target is clipped, against this image; the source area must already lie inside the
    // source, as Blit ensures.
    const QRect target = QRect(to, area.size()).intersected(m_image->rect());
    if (target.isEmpty())
        return;
    uchar* bits = m_image->bits(); // detaches first, so a source sharing the pixels keeps its own
    const qsizetype stride = m_image->bytesPerLine();
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const bool within = &source == m_image;
    // Within one image, a move downwards walks rows bottom-up: moving 5 rows down, target row 10
    // reads row 5 before row 5 is itself overwritten; a move to the right likewise walks pixels
    // right to left.
    const bool bottomUp = within && to.y() > area.top();
    const bool rightToLeft = within && to.x() > area.left();
    const int shiftX = area.left() - to.x(), shiftY = area.top() - to.y();
    auto sourceRow = [&](int y) {
        return sourceBits + (y + shiftY) * sourceStride + (target.left() + shiftX) * 4;
    };
    auto targetRow = [&](int y) { return bits + y * stride + target.left() * 4; };
    // For copy, whole rows go through memmove, which handles overlap inside a row, so only the row
    // order matters.
    if ((function & 15) == 3) {
        const int first = bottomUp ? target.bottom() : target.top();
        const qsizetype step = bottomUp ? -1 : 1;
        return CopyRows(targetRow(first), step * stride, sourceRow(first), step * sourceStride,
                        static_cast<std::size_t>(target.width()) * sizeof(std::uint32_t), target.height());
    }
    for (int i = 0; i < target.height(); ++i) {
        const int y = bottomUp ? target.bottom() - i : target.top() + i;
        const auto* from = reinterpret_cast<const std::uint32_t*>(sourceRow(y));
        auto* into = reinterpret_cast<std::uint32_t*>(targetRow(y));
        for (int k = 0; k < target.width(); ++k) {
            const int x = rightToLeft ? target.width() - 1 - k : k;
            // Other functions combine pixel by pixel and force the alpha byte to opaque.
            into[x] = RasterOp(function, from[x], into[x]) | 0xFF000000U;
        }
    }
}

void t_DrawContext::Blit(QPoint destination, const QImage& source, const QRect& sourceRect, int function) {
    // Clipping the source rect shifts the destination by the part cut off: sourceRect at (-3, -2)
    // drawn at (20, 20) starts copying source (0, 0) at (23, 22).
    QRect from = sourceRect.intersected(source.rect());
    if (from.isEmpty())
        return;
    QPoint to = destination + (from.topLeft() - sourceRect.topLeft());
    Touch(QRect(to, from.size()));
    if (m_painter) {
        const int saved = m_state.function;
        m_state.function = function & 15;
        PaintOnPainter([&](QPainter& p) { p.drawImage(to, source, from); }, true);
        m_state.function = saved;
        return;
    }
    // Matching formats other than one-bit go straight to the row copier, which also handles a
    // source that is this very image.
    if (source.format() == m_image->format() && m_image->depth() != 1)
        return BlitRows(source, from, to, function);
    // Between formats, and on one-bit images: through a converted copy of the block.
    QImage block = source.copy(from);
    if (block.format() != m_image->format())
        block = block.convertToFormat(m_image->format(), m_image->colorTable());
    if (m_image->depth() != 1)
        return BlitRows(block, block.rect(), to, function);
    // One-bit targets are written pixel by pixel, with the writer's value set from each converted
    // pixel index before plotting.
    t_PixelWriter writer(*m_image, function, 0);
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x) {
            writer.SetValue(block.pixelIndex(x, y));
            writer.Plot(to.x() + x, to.y() + y);
        }
}

} // namespace vplat
