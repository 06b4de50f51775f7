/*
 * Fills a font's XFontStruct. SetFont copies a platform font and takes ascent, descent and the
 * average and widest widths from its metrics. SetCoreFont runs SetFont, then overwrites the record
 * from a bitmap font with its character range, default character, one XCharStruct per code and
 * bounds over the codes that exist. per_char points into m_perChar, which SetFont clears.
 */
#include <Ravlin/t_xfont.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/t_xgcontext.h>
#include "vplat_corefont_p.h"
#include "xlib_measure_p.h"

#include <algorithm>
#include <initializer_list>
#include "xlib_registry_p.h"

namespace WXLib {

ONDREL_DEFINE_METATYPE(WXLib, t_XFont, s_Object)

t_XFont::t_XFont() {
    RegisterObject(this, liveFont);
    m_record.fid = this;
}

t_XFont::~t_XFont() {
    UnregisterObject(this);
    if (ownerGC && ownerGC->font == this)
        ownerGC->font = nullptr;
}

void t_XFont::SetFont(const QFont* font) {
    m_font = font ? std::make_unique<QFont>(*font) : nullptr;
    // Clearing everything first lets SetFont turn a core font back into a platform font; fid is
    // set again because the reset record zeroed it.
    m_core.reset();
    m_perChar.clear();
    m_record = XFontStruct{};
    m_record.fid = this;
    if (!m_font)
        return;
    const QFontMetrics metrics = MeasureFont(*m_font);
    m_record.ascent = metrics.ascent();
    m_record.descent = metrics.descent();
    // A platform font gives no per-character extents, so both bounds take the font's ascent and
    // descent; min_bounds.width is the average width, not the narrowest.
    for (XCharStruct* bounds : {&m_record.min_bounds, &m_record.max_bounds}) {
        bounds->ascent = static_cast<short>(metrics.ascent());
        bounds->descent = static_cast<short>(metrics.descent());
    }
    m_record.min_bounds.width = static_cast<short>(metrics.averageCharWidth());
    m_record.max_bounds.width = static_cast<short>(metrics.maxWidth());
}

namespace {

XCharStruct CharStruct(const vplat::t_CharMetrics& m) {
    XCharStruct c{};
    c.lbearing = static_cast<short>(m.lbearing);
    c.rbearing = static_cast<short>(m.rbearing);
    c.width = static_cast<short>(m.width);
    c.ascent = static_cast<short>(m.ascent);
    c.descent = static_cast<short>(m.descent);
    return c;
}

// The bounds over the characters that exist: each field's smallest in `low`, largest in `high`.
void Widen(XCharStruct& low, XCharStruct& high, const XCharStruct& c) {
    for (short XCharStruct::*field : {&XCharStruct::lbearing, &XCharStruct::rbearing, &XCharStruct::width,
                                      &XCharStruct::ascent, &XCharStruct::descent}) {
        low.*field = std::min(low.*field, c.*field);
        high.*field = std::max(high.*field, c.*field);
    }
}

} // namespace

void t_XFont::SetCoreFont(std::shared_ptr<const vplat::t_CoreFont> core, const QFont& font) {
    SetFont(&font);
    if (!core)
        return;
    m_core = std::move(core);
    m_record.ascent = m_core->Ascent();
    m_record.descent = m_core->Descent();
    m_record.min_char_or_byte2 = static_cast<unsigned>(m_core->FirstChar());
    m_record.max_char_or_byte2 = static_cast<unsigned>(m_core->LastChar());
    // With no default character X reports a code the font lacks.
    m_record.default_char = m_core->DefaultChar() >= 0 ? static_cast<unsigned>(m_core->DefaultChar()) : 0xFFFFU;
    // Missing codes still get a per_char entry, which keeps entry i at code FirstChar + i, but
    // they clear all_chars_exist and stay out of the bounds.
    m_record.all_chars_exist = 1;
    bool first = true;
    for (int code = m_core->FirstChar(); code <= m_core->LastChar(); ++code) {
        const vplat::t_CharMetrics& metrics = m_core->Metrics(code);
        m_perChar.push_back(CharStruct(metrics));
        if (!metrics.Exists()) {
            m_record.all_chars_exist = 0;
            continue;
        }
        // Bounds start from the first existing character, not from zero: widths 5 and 9 give 5 and
        // 9.
        if (first)
            m_record.min_bounds = m_record.max_bounds = m_perChar.back(), first = false;
        Widen(m_record.min_bounds, m_record.max_bounds, m_perChar.back());
    }
    // Set after the loop, since push_back can move the vector's storage.
    m_record.per_char = m_perChar.data();
}

} // namespace WXLib
