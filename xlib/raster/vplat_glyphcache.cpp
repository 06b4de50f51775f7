#include "vplat_glyphcache_p.h"

#include "vplat_widestroke_p.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace vplat {

void t_GlyphCache::UseFont(const QFont& font) {
    if (m_valid && font == m_requested)
        return;
    m_requested = font;
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_valid = true;
    m_glyphs.clear();
    const QFontMetrics metrics(m_font);
    m_ascent = metrics.ascent();
    m_height = metrics.height();
    m_maxWidth = metrics.maxWidth();
}

const t_GlyphCache::t_Glyph& t_GlyphCache::GlyphOf(QChar c) {
    const auto found = m_glyphs.find(c.unicode());
    if (found != m_glyphs.end())
        return found->second;
    const QFontMetrics metrics(m_font);
    t_Glyph glyph;
    glyph.advance = metrics.horizontalAdvance(c);
    // Room for ink that reaches past the advance on either side.
    const int pad = metrics.maxWidth();
    QImage mask(glyph.advance + 2 * pad + 1, metrics.height() + 2, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setPen(Qt::white);
        painter.setFont(m_font);
        painter.drawText(QPoint(pad, metrics.ascent() + 1), QString(c));
    }
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(mask.pixel(x, y)) >= 128)
                glyph.ink.emplace_back(x - pad, y - metrics.ascent() - 1);
    return m_glyphs.emplace(c.unicode(), std::move(glyph)).first->second;
}

void t_GlyphCache::Cover(t_Coverage& coverage, QPoint origin, const QString& text) {
    int pen = origin.x();
    for (const QChar c : text) {
        const t_Glyph& glyph = GlyphOf(c);
        for (const QPoint& p : glyph.ink)
            coverage.Cover(pen + p.x(), pen + p.x(), origin.y() + p.y());
        pen += glyph.advance;
    }
}

void t_GlyphCache::Plot(t_PixelWriter& writer, QPoint origin, const QString& text) {
    int pen = origin.x();
    for (const QChar c : text) {
        const t_Glyph& glyph = GlyphOf(c);
        for (const QPoint& p : glyph.ink)
            writer.Plot(pen + p.x(), origin.y() + p.y());
        pen += glyph.advance;
    }
}

int t_GlyphCache::Advance(const QString& text) {
    int advance = 0;
    for (const QChar c : text)
        advance += GlyphOf(c).advance;
    return advance;
}

} // namespace vplat
