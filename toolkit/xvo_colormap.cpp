/*
 * Keeps a named table of pixel values that has no window of its own; colours go in by index as
 * pixels, names or RGB values, and come out as pixels or QColors. Each real change calls
 * ReportChange, while the list setters wrap their writes in BeginChange and EndChange. List
 * setters start at index 0 or 4, depending on the start-at-zero flag.
 */
#include <Ravlin/xvo_colormap.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xlib_pixel.h>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_ColorMap, RavlinObject)

void xvo_ColorMap::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    // Attaches no widget, only the CMS type.
    AttachWidget(nullptr, nullptr, CMS);
}

void xvo_ColorMap::DestroyWidget() {
    AttachWidget(nullptr, nullptr, CMS);
    RavlinObject::DestroyWidget();
}

void xvo_ColorMap::SetColorCount(int count) {
    // A negative count becomes 0, and an unchanged count reports nothing.
    count = std::max(count, 0);
    if (count == i_count)
        return;
    // Storage is rounded up to a multiple of 4: a count of 5 keeps 8 entries.
    i_entries.resize(std::size_t((count + 3) / 4 * 4), 0);
    // Entries that come back after a shrink start again at 0.
    for (int index = i_count; index < count; ++index)
        i_entries[std::size_t(index)] = 0;
    i_count = count;
    ReportChange(0);
}

void xvo_ColorMap::SetPixel(int index, int pixel) {
    // Writing the pixel an entry already holds reports no change.
    if (index < 0 || index >= i_count || i_entries[std::size_t(index)] == std::uint32_t(pixel))
        return;
    i_entries[std::size_t(index)] = std::uint32_t(pixel);
    ReportChange(0);
}

void xvo_ColorMap::SetColorByName(int index, const char* name) {
    // The name is looked up only for an index in range.
    if (index >= 0 && index < i_count)
        SetPixel(index, xlib_GetColorByName(name));
}

void xvo_ColorMap::SetColor(int index, const QColor& color) {
    // An out-of-range index is dropped inside SetPixel.
    SetPixel(index, xlib_PixelByRGB(color.red(), color.green(), color.blue()));
}

int xvo_ColorMap::PixelAt(int index) const {
    return index >= 0 && index < i_count ? int(i_entries[std::size_t(index)]) : 0;
}

QColor xvo_ColorMap::ColorAt(int index) const {
    if (index < 0 || index >= i_count)
        return QColor();
    // The pixel is split into red, green and blue by the xlib helpers.
    const int pixel = PixelAt(index);
    return QColor(xlib_RedByPixel(pixel), xlib_GreenByPixel(pixel), xlib_BlueByPixel(pixel));
}

void xvo_ColorMap::SetNamedColors(t_AttrCursor& cursor) {
    // Batches the per-entry changes so the referrers hear one change.
    BeginChange();
    // Every name is read up to the null pointer; those beyond the count are dropped.
    int index = FirstListIndex();
    for (const char* name = cursor.NextString(); name; name = cursor.NextString(), ++index)
        SetColorByName(index, name);
    EndChange();
}

void xvo_ColorMap::SetRgbColors(const unsigned char* bytes) {
    if (!bytes)
        return;
    BeginChange();
    // Reads three bytes per entry, from the first list index up to count - 1: with 8 colours and
    // lists starting at 4, that is entries 4..7, or 12 bytes the caller must supply.
    for (int index = FirstListIndex(); index < i_count; ++index, bytes += 3)
        SetColor(index, QColor(bytes[0], bytes[1], bytes[2]));
    EndChange();
}

bool xvo_ColorMap::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // The base class handles the attribute first; the table attributes are tried only if it
    // declines.
    return RavlinObject::SetAttr(attribute, cursor) || SetTableAttr(attribute, cursor);
}

bool xvo_ColorMap::SetTableAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case XV_NAME: {
        const char* name = cursor.NextString();
        SetName(name ? name : "");
        return true;
    }
    case CMS_ATTR_83010001:
    // These take one argument, which is consumed and ignored so the cursor stays aligned.
    case CMS_ATTR_83010007: cursor.NextWord(); return true;
    case CMS_SIZE:
    case CMS_COLOR_COUNT: SetColorCount(cursor.NextInt()); return true;
    case CMS_START_AT_ZERO: SetStartAtZero(cursor.NextBool()); return true;
    case CMS_NAMED_COLORS: SetNamedColors(cursor); return true;
    case CMS_COLORS: SetRgbColors(static_cast<const unsigned char*>(cursor.NextPointer())); return true;
    case CMS_PIXEL:
    case CMS_INDEX: {
        const int index = cursor.NextInt();
        SetPixel(index, cursor.NextInt());
        return true;
    }
    case CMS_BACKGROUND_PIXEL: SetPixel(0, cursor.NextInt()); return true;
    // The foreground is the last entry; with a count of 0 the index is -1 and SetPixel ignores it.
    case CMS_FOREGROUND_PIXEL: SetPixel(i_count - 1, cursor.NextInt()); return true;
    default: return false;
    }
}

bool xvo_ColorMap::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    return RavlinObject::GetAttr(value, attribute, cursor) || GetTableAttr(value, attribute, cursor);
}

bool xvo_ColorMap::GetTableAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case XV_NAME: value = reinterpret_cast<std::intptr_t>(i_name.c_str()); return true;
    case CMS_ATTR_83010001:
    case CMS_ATTR_83010005: value = 0; return true;
    case CMS_SIZE:
    case CMS_COLOR_COUNT: value = i_count; return true;
    case CMS_START_AT_ZERO: value = i_startAtZero; return true;
    case CMS_PIXEL:
    case CMS_INDEX: value = PixelAt(cursor.NextInt()); return true;
    // Points into the entry storage, which a count change may move.
    case CMS_INDEX_TABLE: value = reinterpret_cast<std::intptr_t>(i_entries.data()); return true;
    case CMS_BACKGROUND_PIXEL: value = PixelAt(0); return true;
    // With a count of 0, the index -1 gives 0.
    case CMS_FOREGROUND_PIXEL: value = PixelAt(i_count - 1); return true;
    default: return false;
    }
}
