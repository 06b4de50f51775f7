#include <Ravlin/t_xfont.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/t_xgcontext.h>
#include "xlib_measure_p.h"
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
    m_record = XFontStruct{};
    m_record.fid = this;
    if (!m_font)
        return;
    const QFontMetrics metrics = MeasureFont(*m_font);
    m_record.ascent = metrics.ascent();
    m_record.descent = metrics.descent();
    for (XCharStruct* bounds : {&m_record.min_bounds, &m_record.max_bounds}) {
        bounds->ascent = static_cast<short>(metrics.ascent());
        bounds->descent = static_cast<short>(metrics.descent());
    }
    m_record.min_bounds.width = static_cast<short>(metrics.averageCharWidth());
    m_record.max_bounds.width = static_cast<short>(metrics.maxWidth());
}

} // namespace WXLib
