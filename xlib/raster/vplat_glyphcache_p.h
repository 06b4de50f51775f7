// Rendered glyphs of one font, kept so that drawing text costs a lookup and a few pixel stores per
// character instead of a QPainter per string.
#pragma once

#include <QFont>
#include <QPoint>

#include <array>
#include <memory>

#include <unordered_map>
#include <vector>

namespace vplat {

class t_CoreFont;
class t_Coverage;
class t_PixelWriter;

class t_GlyphCache {
public:
    /// Forgets every glyph when the font differs from the one cached. With `core` given, glyphs and
    /// metrics are that bitmap font's, characters taken as its byte codes.
    void UseFont(const QFont& font, const std::shared_ptr<const t_CoreFont>& core = nullptr);
    /// Covers the ink of `text` with its baseline starting at `origin`.
    void Cover(t_Coverage& coverage, QPoint origin, const QString& text);
    /// Stores the ink straight away; for functions where storing a pixel twice equals storing it once.
    void Plot(t_PixelWriter& writer, QPoint origin, const QString& text);
    /// The advance of `text`, glyph by glyph.
    int Advance(const QString& text);
    int Ascent() const { return m_ascent; }
    int Height() const { return m_height; }
    int MaxWidth() const { return m_maxWidth; }

private:
    // A horizontal run of ink, relative to the pen position on the baseline.
    struct t_Run {
        int x, y, length;
    };
    struct t_Glyph {
        std::vector<t_Run> ink;
        int advance = 0;
    };
    const t_Glyph& GlyphOf(QChar c) {
        const char16_t code = c.unicode();
        if (code < m_latin.size() && m_latin[code])
            return *m_latin[code];
        return MakeGlyph(c);
    }
    const t_Glyph& MakeGlyph(QChar c);
    t_Glyph CoreGlyph(QChar c) const;
    t_Glyph RenderedGlyph(QChar c) const;
    static std::vector<t_Run> Runs(std::vector<QPoint> ink);

    QFont m_requested; // as asked for, to recognise the same font cheaply
    std::shared_ptr<const t_CoreFont> m_core;
    QFont m_font;      // aliased
    bool m_valid = false;
    int m_ascent = 0, m_height = 0, m_maxWidth = 0;
    // The first 256 characters are found by index, as most text is made of them; the rest by hash.
    std::array<std::unique_ptr<t_Glyph>, 256> m_latin;
    std::unordered_map<char16_t, t_Glyph> m_glyphs;
};

} // namespace vplat
