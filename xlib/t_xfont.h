// A font of the Xlib layer: a copy of a platform font and the XFontStruct filled from its metrics.
#pragma once

#include <Ondrel/s_object.h>
#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

#include <QFont>

#include <memory>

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
    XFontStruct* Record() { return &m_record; }

    /// The GC whose font object this is; cleared when that GC lets go of it.
    t_XGContext* ownerGC = nullptr;

    static t_SMetaType* SMetaType_t_XFont();
    t_SMetaType* SMetaType() override;

private:
    std::unique_ptr<QFont> m_font;
    XFontStruct m_record{};
};

} // namespace WXLib
