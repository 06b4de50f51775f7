// A colour map: a table of Xlib pixel values that visible objects take their colours from.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <QColor>

#include <string>

/// Shows nothing and owns no children. Every real change is reported to the referrers (ReportChange);
/// the colour lists run inside one change batch, so referrers hear them once.
class RAVLIN_EXPORT xvo_ColorMap : public RavlinObject {
public:
    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_ColorMap();

    int Count() const { return i_count; }
    /// A negative count becomes 0; new entries are 0.
    void SetColorCount(int count);
    /// Indexes outside 0..count-1 are ignored.
    void SetPixel(int index, int pixel);
    void SetColorByName(int index, const char* name);
    void SetColor(int index, const QColor& color);
    /// 0 outside the range.
    int PixelAt(int index) const;
    /// An invalid colour outside the range.
    QColor ColorAt(int index) const;
    const std::string& Name() const { return i_name; }
    void SetName(const std::string& name) { i_name = name; }
    bool StartAtZero() const { return i_startAtZero; }
    void SetStartAtZero(bool startAtZero) { i_startAtZero = startAtZero; }

private:
    int FirstListIndex() const { return i_startAtZero ? 0 : 4; }
    void SetNamedColors(t_AttrCursor& cursor);
    void SetRgbColors(const unsigned char* bytes);
    bool SetTableAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetTableAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);

    std::string i_name;
    int i_count = 0;
    std::vector<std::uint32_t> i_entries; // always a multiple of 4 entries
    // Until the colour library sets it, lists start at entry 4, after the fixed colours.
    bool i_startAtZero = false;
};
