#include "vplat_corefont_p.h"

#include <algorithm>
#include <limits>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vplat {

namespace {

struct t_LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct t_FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using t_Library = std::unique_ptr<FT_LibraryRec_, t_LibraryDeleter>;
using t_Face = std::unique_ptr<FT_FaceRec_, t_FaceDeleter>;

// Bitmap fonts have small glyphs; a damaged file claiming a huge one is refused rather than walked.
constexpr unsigned maxGlyphSide = 1024;

// The set pixels of a one-bit glyph bitmap, placed from the pen position.
std::vector<QPoint> InkOf(const FT_GlyphSlot slot) {
    std::vector<QPoint> ink;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return ink;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* bits = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column)
            if (bits[column / 8] & (0x80 >> (column % 8)))
                ink.emplace_back(slot->bitmap_left + static_cast<int>(column),
                                 static_cast<int>(row) - slot->bitmap_top);
    }
    return ink;
}

// Loads glyph `index` as one-bit ink with the metrics of its bitmap; false when it has none.
bool LoadGlyph(FT_Face face, FT_UInt index, t_CharMetrics& metrics, std::vector<QPoint>& ink) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width > maxGlyphSide || slot->bitmap.rows > maxGlyphSide)
        return false;
    metrics.lbearing = slot->bitmap_left;
    metrics.rbearing = slot->bitmap_left + static_cast<int>(slot->bitmap.width);
    metrics.width = static_cast<int>(slot->advance.x >> 6);
    metrics.ascent = slot->bitmap_top;
    metrics.descent = static_cast<int>(slot->bitmap.rows) - slot->bitmap_top;
    ink = InkOf(slot);
    return metrics.Exists();
}

// The metrics of the set pixels alone; all 0 but the advance for a blank character.
t_CharMetrics InkMetrics(const std::vector<QPoint>& ink, int width) {
    t_CharMetrics metrics;
    metrics.width = width;
    if (ink.empty())
        return metrics;
    metrics.lbearing = metrics.ascent = std::numeric_limits<int>::max();
    metrics.rbearing = metrics.descent = std::numeric_limits<int>::min();
    for (const QPoint& p : ink) {
        metrics.lbearing = std::min(metrics.lbearing, p.x());
        metrics.rbearing = std::max(metrics.rbearing, p.x() + 1);
        metrics.ascent = std::min(metrics.ascent, p.y());
        metrics.descent = std::max(metrics.descent, p.y() + 1);
    }
    metrics.ascent = -metrics.ascent;
    return metrics;
}

bool SameMetrics(const t_CharMetrics& a, const t_CharMetrics& b) {
    return a.lbearing == b.lbearing && a.rbearing == b.rbearing && a.width == b.width && a.ascent == b.ascent &&
           a.descent == b.descent;
}

bool SameGlyph(const t_CharMetrics& a, const std::vector<QPoint>& inkA, const t_CharMetrics& b,
               const std::vector<QPoint>& inkB) {
    return SameMetrics(a, b) && inkA == inkB;
}

} // namespace

std::shared_ptr<const t_CoreFont> t_CoreFont::Load(const std::string& path) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return nullptr;
    const t_Library library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0)
        return nullptr;
    const t_Face face(rawFace);
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face.get(), 0) != 0)
        return nullptr;
    // Fonts of other encodings than Unicode or Latin-1 keep their own codes in their one charmap.
    if (!face->charmap && face->num_charmaps > 0)
        FT_Set_Charmap(face.get(), face->charmaps[0]);
    auto font = std::make_shared<t_CoreFont>();
    font->m_ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    font->m_descent = static_cast<int>(-face->size->metrics.descender >> 6);
    // FreeType keeps the font's default character as glyph 0, which codes the font lacks map to.
    LoadGlyph(face.get(), 0, font->m_defaultMetrics, font->m_defaultInk);
    for (int code = 0; code < 256; ++code) {
        const FT_UInt index = FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(code));
        if (index == 0 || !LoadGlyph(face.get(), index, font->m_metrics[code], font->m_ink[code]))
            continue;
        font->m_first = std::min(font->m_first, code);
        font->m_last = std::max(font->m_last, code);
        if (font->m_defaultChar < 0 && font->m_defaultMetrics.Exists() &&
            SameGlyph(font->m_metrics[code], font->m_ink[code], font->m_defaultMetrics, font->m_defaultInk))
            font->m_defaultChar = code;
    }
    if (font->m_first > font->m_last)
        return nullptr;
    font->UseInkMetrics();
    return font;
}

// Fonts whose bitmaps are cells larger than their ink (the fixed-width terminal fonts) carry the ink's
// metrics beside the bitmaps', and X reports those; fonts with tight bitmaps report the bitmaps'.
void t_CoreFont::UseInkMetrics() {
    bool padded = false;
    for (int code = m_first; code <= m_last && !padded; ++code)
        padded = !m_ink[code].empty() && !SameMetrics(m_metrics[code], InkMetrics(m_ink[code], m_metrics[code].width));
    if (!padded)
        return;
    for (int code = m_first; code <= m_last; ++code)
        if (m_metrics[code].Exists())
            m_metrics[code] = InkMetrics(m_ink[code], m_metrics[code].width);
    if (m_defaultMetrics.Exists())
        m_defaultMetrics = InkMetrics(m_defaultInk, m_defaultMetrics.width);
}

const t_CharMetrics& t_CoreFont::DrawnMetrics(int code) const {
    const t_CharMetrics& own = m_metrics[code & 0xFF];
    return own.Exists() ? own : m_defaultMetrics;
}

const std::vector<QPoint>& t_CoreFont::DrawnInk(int code) const {
    return m_metrics[code & 0xFF].Exists() ? m_ink[code & 0xFF] : m_defaultInk;
}

} // namespace vplat
