/*
 * Turns characters of a font into horizontal ink runs and replays those runs for strings. A
 * character is either taken from a bitmap font's drawn ink or rasterised once from the Qt font
 * into a mask. UseFont must come first, and a change of font resets the cache. GlyphOf serves
 * characters below 256 from a fixed array and the rest from a hash map, building any missing glyph
 * through MakeGlyph. Cover, Plot and Advance walk a string, moving a pen by each glyph's advance
 * and offsetting its runs.
 */
#include "vplat_glyphcache_p.h"

#include "vplat_corefont_p.h"

#include "vplat_widestroke_p.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace vplat {

void t_GlyphCache::UseFont(const QFont& font, const std::shared_ptr<const t_CoreFont>& core) {
    // Comparing the shared pointer compares identity, not contents, so an equal copy of a bitmap
    // font still resets the cache.
    if (m_valid && font == m_requested && core == m_core)
        return;
    m_requested = font;
    m_core = core;
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_valid = true;
    m_glyphs.clear();
    for (auto& glyph : m_latin)
        glyph.reset();
    if (m_core) {
        m_ascent = m_core->Ascent();
        m_height = m_core->Ascent() + m_core->Descent();
        m_maxWidth = 0;
        // The widest extent covers the advance and any ink overhanging either side. A character
        // with lbearing -3 therefore counts as 3 wide even if its width is smaller.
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

// Ink points as runs along rows.
std::vector<t_GlyphCache::t_Run> t_GlyphCache::Runs(std::vector<QPoint> ink) {
    std::sort(ink.begin(), ink.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    std::vector<t_Run> runs;
    for (const QPoint& p : ink) {
        // A point touching or inside the last run of its row extends that run. A run at x=2 of
        // length 2 takes point 4 to length 3, while point 5 after it starts a new run; duplicate
        // points leave the length unchanged.
        if (!runs.empty() && runs.back().y == p.y() && runs.back().x + runs.back().length >= p.x()) {
            runs.back().length = std::max(runs.back().length, p.x() - runs.back().x + 1);
            continue;
        }
        runs.push_back({p.x(), p.y(), 1});
    }
    return runs;
}

// A character of the bitmap font, or its default character; nothing when it has neither.
t_GlyphCache::t_Glyph t_GlyphCache::CoreGlyph(QChar c) const {
    t_Glyph glyph;
    // Only the low byte picks the bitmap font's code, so characters above 255 alias one of its 256
    // codes.
    glyph.ink = Runs(m_core->DrawnInk(c.unicode() & 0xFF));
    glyph.advance = m_core->DrawnMetrics(c.unicode() & 0xFF).width;
    return glyph;
}

t_GlyphCache::t_Glyph t_GlyphCache::RenderedGlyph(QChar c) const {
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
    std::vector<QPoint> ink;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(mask.pixel(x, y)) >= 128)
                ink.emplace_back(x - pad, y - metrics.ascent() - 1);
    glyph.ink = Runs(std::move(ink));
    return glyph;
}

const t_GlyphCache::t_Glyph& t_GlyphCache::MakeGlyph(QChar c) {
    const char16_t code = c.unicode();
    if (code < m_latin.size()) {
        m_latin[code] = std::make_unique<t_Glyph>(m_core ? CoreGlyph(c) : RenderedGlyph(c));
        return *m_latin[code];
    }
    const auto found = m_glyphs.find(code);
    // GlyphOf does not search the map, so the search happens here before building. References into
    // an unordered_map survive its growth, so glyphs already handed to a caller stay usable.
    if (found != m_glyphs.end())
        return found->second;
    return m_glyphs.emplace(code, m_core ? CoreGlyph(c) : RenderedGlyph(c)).first->second;
}

void t_GlyphCache::Cover(t_Coverage& coverage, QPoint origin, const QString& text) {
    int pen = origin.x();
    for (const QChar c : text) {
        const t_Glyph& glyph = GlyphOf(c);
        for (const t_Run& run : glyph.ink)
            coverage.Cover(pen + run.x, pen + run.x + run.length - 1, origin.y() + run.y);
        pen += glyph.advance;
    }
}

void t_GlyphCache::Plot(t_PixelWriter& writer, QPoint origin, const QString& text) {
    int pen = origin.x();
    for (const QChar c : text) {
        const t_Glyph& glyph = GlyphOf(c);
        for (const t_Run& run : glyph.ink)
            writer.Run(pen + run.x, origin.y() + run.y, run.length);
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
