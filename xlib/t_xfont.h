// A font of the Xlib layer: a copy of a platform font and the XFontStruct filled from its metrics.
#pragma once

#include <Ondrel/s_object.h>
#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

#include <QFont>

#include <memory>
#include <vector>

namespace vplat {
class t_CoreFont;
}

namespace WXLib {

class t_XGContext;

class RAVLIN_EXPORT t_XFont : public s_Object {
public:
    t_XFont();
    ~t_XFont() override;

    /// Keeps a copy of `font` (none for null) and refills the record: fid, ascent and descent, average
    /// and maximum character widths; everything else 0.
    void SetFont(const QFont* font);
    const QFont* PlatformFont() const { return m_font.get(); }
    /// Makes this an X core (bitmap) font: glyphs and metrics from `core`, the record filled as the X
    /// server fills it (bounds, per-character metrics, character range, default character); `font`
    /// stands in where a platform font is needed.
    void SetCoreFont(std::shared_ptr<const vplat::t_CoreFont> core, const QFont& font);
    /// The bitmap font, or null for a platform font.
    const std::shared_ptr<const vplat::t_CoreFont>& CoreFont() const { return m_core; }
    XFontStruct* Record() { return &m_record; }

    /// The GC whose font object this is; cleared when that GC lets go of it.
    t_XGContext* ownerGC = nullptr;

    static t_SMetaType* SMetaType_t_XFont();
    t_SMetaType* SMetaType() override;

private:
    std::unique_ptr<QFont> m_font;
    std::shared_ptr<const vplat::t_CoreFont> m_core;
    std::vector<XCharStruct> m_perChar; // the record's per_char, first to last character
    XFontStruct m_record{};
};

} // namespace WXLib
