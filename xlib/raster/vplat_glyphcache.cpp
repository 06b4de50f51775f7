#include "vplat_glyphcache_p.h"

#include "vplat_corefont_p.h"

#include "vplat_widestroke_p.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace vplat {

void t_GlyphCache::UseFont(const QFont& font, const std::shared_ptr<const t_CoreFont>& core) {
    if (m_valid && font == m_requested && core == m_core)
        return;
    m_requested = font;
    m_core = core;
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_valid = true;
    m_glyphs.clear();
    if (m_core) {
        m_ascent = m_core->Ascent();
        m_height = m_core->Ascent() + m_core->Descent();
        m_maxWidth = 0;
        for (int code = m_core->FirstChar(); code <= m_core->LastChar(); ++code)
            m_maxWidth = std::max({m_maxWidth, m_core->Metrics(code).width, m_core->Metrics(code).rbearing,
                                   -m_core->Metrics(code).lbearing});
        return;
    }
    const QFontMetrics metrics(m_font);
    m_ascent = metrics.ascent();
    m_height = metrics.height();
    m_maxWidth = metrics.maxWidth();
}

// A character of the bitmap font, or its default character; nothing when it has neither.
t_GlyphCache::t_Glyph t_GlyphCache::CoreGlyph(QChar c) const {
    t_Glyph glyph;
    glyph.ink = m_core->DrawnInk(c.unicode() & 0xFF);
    glyph.advance = m_core->DrawnMetrics(c.unicode() & 0xFF).width;
    return glyph;
}

const t_GlyphCache::t_Glyph& t_GlyphCache::GlyphOf(QChar c) {
    const auto found = m_glyphs.find(c.unicode());
    if (found != m_glyphs.end())
        return found->second;
    if (m_core)
        return m_glyphs.emplace(c.unicode(), CoreGlyph(c)).first->second;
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
