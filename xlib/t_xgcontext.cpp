/*
 * Keeps a GC's values and its links to drawables: the owner's list (previous/next) and m_users,
 * the drawables that applied it without owning it. MarkUsersDirty walks both, so after a change
 * each drawable whose current GC this is applies it again on its next draw. The destructor undoes
 * every link: the owner unlinks it without freeing it, each user forgets it, and the owned font is
 * freed.
 */
#include <Ravlin/t_xgcontext.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/t_xdrawable.h>
#include <Ravlin/t_xfont.h>
#include <Ravlin/xlib_constants.h>
#include "xlib_registry_p.h"

#include <algorithm>

namespace WXLib {

ONDREL_DEFINE_METATYPE(WXLib, t_XGContext, s_Object)

t_XGContext::t_XGContext() : values(DefaultValues()) {
    RegisterObject(this, liveGC);
}

t_XGContext::~t_XGContext() {
    UnregisterObject(this);
    if (owner)
        owner->DetachGC(this, false);
    // Copy first: ForgetGC makes a drawable leave the list being walked.
    const std::vector<t_XDrawable*> users = m_users;
    for (t_XDrawable* user : users)
        user->ForgetGC(this);
    if (font) {
        font->ownerGC = nullptr; // the font must not reach back into a GC being destroyed
        font->Free();
    }
}

XGCValues t_XGContext::DefaultValues() {
    // Fields not set here stay 0: thin lines, LineSolid, FillSolid, EvenOddRule, ClipByChildren,
    // no font.
    XGCValues v{};
    v.function = GXcopy;
    v.foreground = 0;
    v.background = 0xFFFFFF;
    v.cap_style = CapButt;
    v.join_style = JoinMiter;
    v.arc_mode = ArcPieSlice;
    v.dashes = 4;
    return v;
}

// Each bit copies one field: GCForeground | GCLineWidth (0x14) copies foreground and line_width
// and leaves the rest of `to` unchanged.
void t_XGContext::CopyValues(unsigned long mask, const XGCValues& from, XGCValues& to) {
    // clang-format off
    if (mask & GCFunction) to.function = from.function;
    if (mask & GCPlaneMask) to.plane_mask = from.plane_mask;
    if (mask & GCForeground) to.foreground = from.foreground;
    if (mask & GCBackground) to.background = from.background;
    if (mask & GCLineWidth) to.line_width = from.line_width;
    if (mask & GCLineStyle) to.line_style = from.line_style;
    if (mask & GCCapStyle) to.cap_style = from.cap_style;
    if (mask & GCJoinStyle) to.join_style = from.join_style;
    if (mask & GCFillStyle) to.fill_style = from.fill_style;
    if (mask & GCFillRule) to.fill_rule = from.fill_rule;
    if (mask & GCTile) to.tile = from.tile;
    if (mask & GCStipple) to.stipple = from.stipple;
    if (mask & GCTileStipXOrigin) to.ts_x_origin = from.ts_x_origin;
    if (mask & GCTileStipYOrigin) to.ts_y_origin = from.ts_y_origin;
    if (mask & GCFont) to.font = from.font;
    if (mask & GCSubwindowMode) to.subwindow_mode = from.subwindow_mode;
    if (mask & GCGraphicsExposures) to.graphics_exposures = static_cast<unsigned char>(from.graphics_exposures);
    if (mask & GCClipXOrigin) to.clip_x_origin = from.clip_x_origin;
    if (mask & GCClipYOrigin) to.clip_y_origin = from.clip_y_origin;
    if (mask & GCClipMask) to.clip_mask = from.clip_mask;
    if (mask & GCDashOffset) to.dash_offset = from.dash_offset;
    if (mask & GCDashList) to.dashes = from.dashes;
    if (mask & GCArcMode) to.arc_mode = from.arc_mode;
    // clang-format on
}

void t_XGContext::MarkUsersDirty() {
    // Drawables holding another GC stay clean, since nothing they applied has changed.
    if (owner && owner->CurrentGC() == this)
        owner->MarkDirty();
    for (t_XDrawable* user : m_users)
        if (user->CurrentGC() == this)
            user->MarkDirty();
}

void t_XGContext::AddUser(t_XDrawable* drawable) {
    // Entries are kept unique, so one RemoveUser unlinks a drawable fully.
    if (std::find(m_users.begin(), m_users.end(), drawable) == m_users.end())
        m_users.push_back(drawable);
}

void t_XGContext::RemoveUser(t_XDrawable* drawable) {
    // Removing a drawable that is not listed does nothing.
    m_users.erase(std::remove(m_users.begin(), m_users.end(), drawable), m_users.end());
}

} // namespace WXLib
