/*
 * Holds a QFont copied from the application font, an Xlib font object made from it, and a cache of
 * its family, sizes and style bits that the getters return. Each setter changes the QFont, reads
 * back what Qt actually applied, remakes the Xlib font and reports the change; a setter that sees
 * no change returns early and reports nothing. SetFamily wraps its family and style changes in
 * BeginChange and EndChange so they go out together. Character and string sizes are measured from
 * the current font on each read.
 */
#include <Ravlin/xvo_font.h>

#include "../xlib/xlib_measure_p.h"
#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xlib_font.h>
#include <Ravlin/xlib_gdi.h>
#include <VornType/vorntypes_string.h>

#include <QApplication>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Font, RavlinObject)

namespace {

// Any weight above Normal, such as DemiBold, counts as bold.
std::uint32_t StyleBitsOf(const QFont& font) {
    std::uint32_t bits = 0;
    if (font.weight() > QFont::Normal) bits |= XFS_Bold;
    if (font.italic()) bits |= XFS_Italic;
    if (font.underline()) bits |= XFS_Underline;
    if (font.strikeOut()) bits |= XFS_StrikeOut;
    if (font.fixedPitch()) bits |= XFS_FixedPitch;
    return bits;
}

// Style numbers as bits, for numbers 1 to 7 (1, the application's style, is looked up when set).
constexpr std::uint32_t styleBits[8] = {0, 0, 0, XFS_Bold, XFS_Italic, XFS_Underline, XFS_Bold | XFS_Italic,
                                        XFS_Bold | XFS_Underline};

} // namespace

xvo_Font::xvo_Font() = default;
xvo_Font::~xvo_Font() = default;

QFont xvo_Font::Font() const {
    return i_font ? *i_font : QFont();
}

void xvo_Font::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    // ReadBack runs before the family is cached and the Xlib font is made, so the cache matches
    // the copied font.
    i_font = std::make_unique<QFont>(QApplication::font());
    ReadBack();
    i_family = QStringToString(i_font->family());
    AttachWidget(i_font.get(), nullptr, FONT);
    RemakeXFont();
}

void xvo_Font::DestroyWidget() {
    // The Xlib font object, which was given a pointer to the QFont, is freed before the QFont is
    // released.
    xlib_FreeGDIObject(i_xfont);
    i_xfont = nullptr;
    AttachWidget(nullptr, nullptr, FONT);
    i_font.reset();
    RavlinObject::DestroyWidget();
}

void xvo_Font::RemakeXFont() {
    xlib_FreeGDIObject(i_xfont);
    // The previous object is freed first, so the font holds at most one Xlib object; without a
    // QFont none is made.
    i_xfont = i_font ? xlib_AllocateGDIObject(4, i_font.get()) : nullptr;
}

void xvo_Font::ReadBack() {
    // Qt reports -1 for whichever unit the font was not set in, so after a pixel size is set the
    // point size reads -1, and the other way round.
    i_pixelSize = i_font->pixelSize();
    i_pointSize = i_font->pointSize();
    i_style = StyleBitsOf(*i_font);
}

void xvo_Font::SetFamily(const char* family) {
    if (!i_font)
        return;
    const std::string name = family ? family : "";
    // Example: "default2" gives the application family with fixed pitch and "lucida2" gives
    // "lucida" with fixed pitch; any other name, including "lucida", clears fixed pitch. A null
    // family is taken as the empty name.
    const bool application = name == "default" || name == "default2";
    const bool fixed = name == "default2" || name == "lucida2";
    const std::string chosen = application ? QStringToString(QApplication::font().family())
                               : name == "lucida2" ? std::string("lucida") : name;
    BeginChange();
    // i_family holds what Qt reported, so a name Qt substituted is set again on each call while
    // the reported one is skipped.
    if (chosen != i_family) {
        i_font->setFamily(StringToQString(chosen));
        // Qt may substitute another family; keep what the font reports.
        i_family = QStringToString(i_font->family());
        RemakeXFont();
        ReportChange(0);
    }
    // The pitch bit is applied even when the family did not change; SetStyle returns early if it
    // is already right.
    SetStyle(fixed ? i_style | XFS_FixedPitch : i_style & ~std::uint32_t(XFS_FixedPitch));
    EndChange();
}

void xvo_Font::SetStyle(std::uint32_t bits) {
    // Only the five XFS bits survive; example: 0x23 becomes 3, bold and italic.
    bits &= 31;
    if (!i_font || bits == i_style)
        return;
    const bool bold = bits & XFS_Bold;
    // The weight is touched only when the bold state flips, so a weight such as DemiBold survives
    // changes to the other bits.
    if (bold != ((i_style & XFS_Bold) != 0))
        i_font->setWeight(bold ? QFont::Bold : QFont::Normal);
    i_font->setItalic(bits & XFS_Italic);
    i_font->setUnderline(bits & XFS_Underline);
    i_font->setStrikeOut(bits & XFS_StrikeOut);
    i_font->setFixedPitch(bits & XFS_FixedPitch);
    // The stored bits come from the font rather than from the request, so they reflect what Qt
    // applied.
    i_style = StyleBitsOf(*i_font);
    RemakeXFont();
    ReportChange(0);
}

void xvo_Font::SetPixelSize(int size) {
    // Example: with i_pixelSize 14, SetPixelSize(14) does nothing; with 12 it sets 14, and
    // ReadBack then stores 14 and a point size of -1.
    if (!i_font || size <= 0 || size == i_pixelSize)
        return;
    i_font->setPixelSize(size);
    ReadBack();
    RemakeXFont();
    ReportChange(0);
}

void xvo_Font::SetPointSize(int size) {
    if (!i_font || size <= 0 || size == i_pointSize)
        return;
    i_font->setPointSize(size);
    ReadBack();
    RemakeXFont();
    ReportChange(0);
}

void xvo_Font::SetStyleNumber(int number) {
    // 1 copies the application font's style bits, fixed pitch included; numbers outside 1 to 7 are
    // ignored.
    if (number == 1)
        SetStyle(StyleBitsOf(QApplication::font()));
    else if (number >= 2 && number <= 7)
        SetStyle(styleBits[number]);
}

int xvo_Font::StyleNumber() const {
    // Only the first four bits are compared and the first match from 2 wins. Example: plain gives
    // 2, bold, italic and fixed pitch (19) masks to 3 and gives 6, and strike-out alone matches
    // nothing and gives 0.
    const std::uint32_t bits = i_style & 15;
    for (int number = 2; number <= 7; ++number)
        if (styleBits[number] == bits)
            return number;
    return 0;
}

// The size is read from the given font's scale table but applied to this font. Scales 12, 14, 16
// and 22 pick slots 0 to 3, and any other scale does nothing; example: with the starting table,
// scale 16 sets pixel size 14.
void xvo_Font::Rescale(void* handle, int scale) {
    auto* font = dynamic_cast<xvo_Font*>(FromHandle(handle));
    if (!font)
        return;
    const int slot = scale == 12 ? 0 : scale == 14 ? 1 : scale == 16 ? 2 : scale == 22 ? 3 : -1;
    if (slot >= 0)
        SetPixelSize(font->i_scaleSizes[slot]);
}

bool xvo_Font::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // The base class sees each attribute first; only what it declines reaches the font's own
    // handling.
    return RavlinObject::SetAttr(attribute, cursor) || SetFontAttr(attribute, cursor);
}

bool xvo_Font::SetFontAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case XV_NAME: {
        const char* name = cursor.NextString();
        i_name = name ? name : "";
        return true;
    }
    case FONT_FAMILY: SetFamily(cursor.NextString()); return true;
    case FONT_NAME:
        cursor.NextWord();
        RavlinMessage("set 'FONT_NAME' property not work\n");
        return true;
    case FONT_RESCALE_OF: {
        // The handle is read before the scale here, since the order in which call arguments are
        // evaluated is unspecified.
        void* font = cursor.NextHandle();
        Rescale(font, cursor.NextInt());
        return true;
    }
    case FONT_SIZE: SetPixelSize(cursor.NextInt()); return true;
    case FONT_POINT_SIZE: SetPointSize(cursor.NextInt()); return true;
    case FONT_SCALE_SIZES:
        // Exactly four values are always consumed, one for each scale slot.
        for (int& size : i_scaleSizes)
            size = cursor.NextInt();
        return true;
    case FONT_STYLE: SetStyleNumber(cursor.NextInt()); return true;
    default: return false;
    }
}

bool xvo_Font::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    return RavlinObject::GetAttr(value, attribute, cursor) || GetFontAttr(value, attribute, cursor) ||
           GetMetricAttr(value, attribute, cursor);
}

bool xvo_Font::GetFontAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor&) {
    switch (attribute) {
    // The returned string pointers stay valid only until the same string is next changed.
    case XV_NAME: value = reinterpret_cast<std::intptr_t>(i_name.c_str()); return true;
    case XV_XID: value = reinterpret_cast<std::intptr_t>(i_xfont); return true;
    case FONT_FAMILY: value = reinterpret_cast<std::intptr_t>(i_family.c_str()); return true;
    case FONT_NAME:
        RavlinMessage("get 'FONT_NAME' property not work\n");
        value = 0;
        return true;
    case FONT_SIZE: value = i_pixelSize; return true;
    case FONT_POINT_SIZE: value = i_pointSize; return true;
    case FONT_STYLE: value = StyleNumber(); return true;
    case FONT_ATTR_8302000D: value = 0; return true;
    case FONT_INFO: value = i_xfont ? reinterpret_cast<std::intptr_t>(XQueryFont(nullptr, i_xfont)) : 0; return true;
    default: return false;
    }
}

bool xvo_Font::GetMetricAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    // Measured anew on each read, so a change between reads is seen; after destruction Font()
    // gives a default QFont.
    const auto metrics = [this] { return WXLib::MeasureFont(Font()); };
    switch (attribute) {
    case FONT_CHAR_WIDTH:
    case FONT_CHAR_HEIGHT: {
        // Only the low byte of the character code is used; example: 0x141 measures the character
        // 0x41.
        const QRect box = metrics().boundingRect(QChar(char16_t(cursor.NextCode() & 0xFF)));
        value = attribute == FONT_CHAR_WIDTH ? box.width() : box.height();
        return true;
    }
    case FONT_DEFAULT_CHAR_HEIGHT: value = metrics().height(); return true;
    case FONT_DEFAULT_CHAR_WIDTH: value = metrics().maxWidth(); return true;
    case FONT_STRING_DIMS: {
        const char* text = cursor.NextString();
        int* size = static_cast<int*>(cursor.NextPointer());
        // Writes width and height into the caller's two ints when the pointer is set; the
        // attribute value itself is 0.
        const QSize box = metrics().size(0, StringToQString(text ? text : ""));
        if (size) {
            size[0] = box.width();
            size[1] = box.height();
        }
        value = 0;
        return true;
    }
    default: return false;
    }
}
