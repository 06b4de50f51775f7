// An X core font: one bitmap font file (PCF, possibly compressed) read through FreeType, with the glyph
// bitmaps and the per-character metrics the X server reports for it. Characters are the font's own
// one-byte codes.
#pragma once

#include <QPoint>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vplat {

/// One character's metrics as X gives them (XCharStruct): bearings from the pen position, advance,
/// ink above and below the baseline. All zero: the font has no such character.
struct t_CharMetrics {
    int lbearing = 0, rbearing = 0, width = 0, ascent = 0, descent = 0;
    bool Exists() const { return lbearing || rbearing || width || ascent || descent; }
};

class t_CoreFont {
public:
    /// Reads the font file; null when FreeType cannot read it or it holds no bitmap strike.
    static std::shared_ptr<const t_CoreFont> Load(const std::string& path);

    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    /// The first and last codes the font has, and the code of its default character (drawn for missing
    /// ones), -1 when it has none.
    int FirstChar() const { return m_first; }
    int LastChar() const { return m_last; }
    int DefaultChar() const { return m_defaultChar; }
    const t_CharMetrics& Metrics(int code) const { return m_metrics[code & 0xFF]; }
    /// What is drawn for `code`: its own glyph, or the default character's when the font lacks it
    /// (X draws nothing and advances 0 when there is none).
    const t_CharMetrics& DrawnMetrics(int code) const;
    /// The ink drawn for `code`, relative to the pen position on the baseline.
    const std::vector<QPoint>& DrawnInk(int code) const;

private:
    void UseInkMetrics();

    int m_ascent = 0, m_descent = 0;
    int m_first = 255, m_last = 0, m_defaultChar = -1;
    std::array<t_CharMetrics, 256> m_metrics{};
    std::array<std::vector<QPoint>, 256> m_ink{};
    t_CharMetrics m_defaultMetrics;
    std::vector<QPoint> m_defaultInk;
};

} // namespace vplat
