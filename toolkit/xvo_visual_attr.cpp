// The attributes of every visible object.
#include <Ravlin/xvo_visual.h>

#include "ravlin_diag_p.h"

namespace {

// This turns a pointer into the integer word that attribute getters report.
std::intptr_t Word(const void* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}

// Placement settings a visible object accepts and ignores, with the name each is reported under.
const char* IgnoredName(std::uint32_t attribute) {
    // Any other attribute gives nullptr, so SetPlacementAttr goes on to its own checks.
    switch (attribute) {
    case PANEL_LABEL_BOLD: return "PANEL_LABEL_BOLD";
    case PANEL_PAINT: return "PANEL_PAINT";
    case PANEL_BOLD_FONT: return "PANEL_BOLD_FONT";
    default: return nullptr;
    }
}

} // namespace

// The handlers are tried in order and the first one that claims the attribute ends the chain. The
// base's attributes therefore cannot be reinterpreted here. The shown handlers read from the
// cursor only when they claim the attribute.
bool xvo_Visual::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    return RavlinObject::SetAttr(attribute, cursor) || SetLookAttr(attribute, cursor) ||
           SetGeometryAttr(attribute, cursor) || SetPlacementAttr(attribute, cursor);
}

// The getters are tried in the same order as the setters. A false result means no handler knew the
// attribute.
bool xvo_Visual::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    return RavlinObject::GetAttr(value, attribute, cursor) || GetLookAttr(value, attribute) ||
           GetGeometryAttr(value, attribute) || GetPlacementAttr(value, attribute);
}

bool xvo_Visual::SetLookAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case XV_LABEL: SetLabel(cursor.NextString()); return true;
    case XV_SHOW: SetShown(cursor.NextBool()); return true;
    case XV_INACTIVE: SetInactive(cursor.NextBool()); return true;
    case XV_FONT: SetFont(cursor.NextHandle()); return true;
    case WIN_CMS: SetColorMap(cursor.NextHandle()); return true;
    case XV_VIMAGE: SetImage(cursor.NextHandle()); return true;
    case XV_EXTRA_OBJECT: SetExtraObject(cursor.NextHandle()); return true;
    case WIN_FOREGROUND_COLOR: SetForegroundIndex(cursor.NextInt()); return true;
    case WIN_BACKGROUND_COLOR: SetBackgroundIndex(cursor.NextInt()); return true;
    // The value is read and discarded, so the cursor stays aligned with the next attribute in the
    // list.
    case WIN_ATTR_820001F4: cursor.NextWord(); return true;
    default: return false;
    }
}

bool xvo_Visual::GetLookAttr(std::intptr_t& value, std::uint32_t attribute) {
    switch (attribute) {
    // This is a pointer into the label's own buffer. It is usable only until the label is set
    // again.
    case XV_LABEL: value = Word(i_label.c_str()); return true;
    case XV_SHOW: value = Shown(); return true;
    case XV_INACTIVE: value = Inactive(); return true;
    // The font is reported as the inherited one, while WIN_CMS reports only the object's own
    // colour map, which may be null.
    case XV_FONT: value = Word(EffectiveFont()); return true;
    case WIN_CMS: value = Word(i_colorMap); return true;
    case XV_VIMAGE: value = Word(i_image); return true;
    case XV_EXTRA_OBJECT: value = Word(i_extra); return true;
    case WIN_FOREGROUND_COLOR: value = i_foreground; return true;
    case WIN_BACKGROUND_COLOR: value = i_background; return true;
    // Asking for the XID makes the drawable on first request.
    case XV_XID: value = Word(Drawable()); return true;
    case WIN_ATTR_82000071:
    case WIN_ATTR_820001F4: value = 0; return true;
    default: return false;
    }
}

bool xvo_Visual::SetGeometryAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // An explicit x turns off automatic x first. The flag change can itself run ApplyGeometry with
    // the old position; SetRect then applies the new x.
    case XV_X: {
        const int x = cursor.NextInt();
        SetGeometryFlags(i_geometry & ~std::uint32_t(XVG_XAuto));
        SetRect(x, i_rect.r_top, i_rect.r_width, i_rect.r_height);
        return true;
    }
    case XV_Y: {
        const int y = cursor.NextInt();
        SetGeometryFlags(i_geometry & ~std::uint32_t(XVG_YAuto));
        SetRect(i_rect.r_left, y, i_rect.r_width, i_rect.r_height);
        return true;
    }
    case XV_WIDTH: SetSizeAttr(cursor.NextInt(), true); return true;
    case XV_HEIGHT: SetSizeAttr(cursor.NextInt(), false); return true;
    // A rectangle fixes everything: both coordinates become manual and both sizes fixed. A null
    // rectangle still clears the flags.
    case XV_RECT: {
        const Rect* rect = static_cast<const Rect*>(cursor.NextPointer());
        SetGeometryFlags(0);
        if (rect)
            SetRect(rect->r_left, rect->r_top, rect->r_width, rect->r_height);
        return true;
    }
    default: return false;
    }
}

bool xvo_Visual::GetGeometryAttr(std::intptr_t& value, std::uint32_t attribute) {
    switch (attribute) {
    // Each getter syncs first so that moves and resizes made by the user are reported. The inner
    // rectangle is reported without a sync.
    case XV_X: SyncGeometry(); value = i_rect.r_left; return true;
    case XV_Y: SyncGeometry(); value = i_rect.r_top; return true;
    case XV_WIDTH: SyncGeometry(); value = i_rect.r_width; return true;
    case XV_HEIGHT: SyncGeometry(); value = i_rect.r_height; return true;
    case XV_RECT:
    case PANEL_ITEM_RECT: SyncGeometry(); value = Word(&i_rect); return true;
    case WIN_INNER_RECT: value = Word(&i_inner); return true;
    default: return false;
    }
}

bool xvo_Visual::SetPlacementAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // Ignored attributes still consume their value, to keep the cursor aligned, and are logged.
    if (const char* name = IgnoredName(attribute)) {
        cursor.NextWord();
        RavlinInfo("Visual property : '%s' ignored.\n", name);
        return true;
    }
    if (attribute != PANEL_NEXT_ROW && attribute != PANEL_NEXT_COL)
        return false;
    // A gap of -1 keeps the previous gap. For example, PANEL_NEXT_ROW with 10 gives newRow 1,
    // newColumn -1 and rowGap 10, then asks the owner for a layout.
    const int gap = cursor.NextInt();
    const bool row = attribute == PANEL_NEXT_ROW;
    i_layout.newRow = row ? 1 : -1;
    i_layout.newColumn = row ? -1 : 1;
    if (gap != -1)
        (row ? i_layout.rowGap : i_layout.columnGap) = gap;
    RequestLayout();
    return true;
}

bool xvo_Visual::GetPlacementAttr(std::intptr_t& value, std::uint32_t attribute) {
    switch (attribute) {
    case PANEL_LABEL_BOLD:
    case PANEL_PAINT:
    case PANEL_BOLD_FONT:
    case PANEL_ATTR_83071068: value = 0; return true;
    // Reading PANEL_NEXT_ROW or PANEL_NEXT_COL gives the stored gap, not whether a new row or
    // column starts.
    case PANEL_NEXT_ROW: value = i_layout.rowGap; return true;
    case PANEL_NEXT_COL: value = i_layout.columnGap; return true;
    case PANEL_FIRST_ITEM: value = Word(FirstChild()); return true;
    case PANEL_NEXT_ITEM: value = Word(NextSibling()); return true;
    default: return false;
    }
}
