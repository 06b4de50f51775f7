// A font: a QFont with its Xlib font object, referenced by the visible objects that use it.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <QFont>

#include <memory>
#include <string>

/// Style bits of a font.
enum : std::uint32_t {
    XFS_Bold = 1,
    XFS_Italic = 2,
    XFS_Underline = 4,
    XFS_StrikeOut = 8,
    XFS_FixedPitch = 16,
};

/// Starts as a copy of the application font. Every real change makes the Xlib font again and is
/// reported to the referrers.
class RAVLIN_EXPORT xvo_Font : public RavlinObject {
public:
    xvo_Font();
    ~xvo_Font() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Font();

    /// The font; an empty QFont after destruction.
    QFont Font() const;
    const std::string& Family() const { return i_family; }
    /// "default" and "default2" are the application font's family (the second with fixed pitch),
    /// "lucida2" is "lucida" with fixed pitch; anything else is taken as it is.
    void SetFamily(const char* family);
    std::uint32_t Style() const { return i_style; }
    /// Only the bits 1 to 16 count; nothing happens when they equal the stored ones.
    void SetStyle(std::uint32_t bits);
    /// Values of 0 or less, and the stored value, are ignored.
    void SetPixelSize(int size);
    void SetPointSize(int size);
    int PixelSize() const { return i_pixelSize; }
    int PointSize() const { return i_pointSize; }
    /// The Xlib font object (a t_XFont), or null.
    void* XFont() const { return i_xfont; }

private:
    void RemakeXFont();
    void ReadBack();
    void SetStyleNumber(int number);
    int StyleNumber() const;
    void Rescale(void* font, int scale);
    bool SetFontAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetFontAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetMetricAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);

    std::unique_ptr<QFont> i_font; // the bound widget
    void* i_xfont = nullptr;       // owned Xlib font object
    std::string i_name;
    std::string i_family;
    int i_pixelSize = 0;
    int i_pointSize = 0;
    std::uint32_t i_style = 0;
    int i_scaleSizes[4] = {10, 12, 14, 19};
};
