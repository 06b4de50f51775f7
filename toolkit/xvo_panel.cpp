/*
 * Makes a panel window and flows its automatic items into lines along the panel's direction, as
 * rows or, when vertical, as columns. Removing a child, a change of the panel's rectangle, and gap
 * or direction attributes clear the saved flow and call LayoutItems. LayoutItems walks the
 * children and has PlaceItem give each one its cell and position from the shared i_flow state,
 * while i_layingOut keeps the rectangle changes of that walk from starting another. The optimal
 * size is the farthest item edge plus the gaps; it answers VWE_GetOptimalSize and is applied after
 * layout when the panel sizes to its content. Creation and rectangle changes also notify the
 * owning frame.
 */
#include <Ravlin/xvo_panel.h>

#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinpanel.h>
#include <Ravlin/xvo_frame.h>

#include <algorithm>
#include <vector>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Panel, xvo_Visual)

xvo_Panel::xvo_Panel() = default;
xvo_Panel::~xvo_Panel() = default;

void xvo_Panel::CreateWidget(RavlinObject* owner) {
    auto* panel = new RavlinPanel;
    panel->Create(owner ? owner->Window() : nullptr);
    i_window = panel;
    AttachWidget(panel, VornWindow::SMetaType_VornWindow(), PANEL);
    xvo_Visual::CreateWidget(owner);
}

void xvo_Panel::DestroyWidget() {
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_window);
}

void xvo_Panel::CreateDone() {
    xvo_Visual::CreateDone();
    xvo_Frame::SubwindowChanged(Owner());
}

bool xvo_Panel::WindowMessage(VornWindow* window, int code, void* data) {
    // The optimal size is filled in before the base handler sees the message.
    if (code == VWE_GetOptimalSize) {
        auto* msg = static_cast<t_GetOptimalSizeMsg*>(data);
        OptimalSize(msg->OptimalWidth, msg->OptimalHeight);
    }
    return xvo_Visual::WindowMessage(window, code, data);
}

void xvo_Panel::OptimalSize(int& width, int& height) {
    // Only visual children with a widget count; with none the size is 0 x 0. Example: items ending
    // at x 90 and 200 with i_xGap 10 give a width of 210.
    width = height = 0;
    for (RavlinObject* child = FirstChild(); child; child = child->NextSibling()) {
        auto* item = dynamic_cast<xvo_Visual*>(child);
        if (!item || !item->QtWidget())
            continue;
        const Rect& r = item->GetRect();
        width = std::max(width, r.r_left + r.r_width + i_xGap);
        height = std::max(height, r.r_top + r.r_height + i_yGap);
    }
}

// A panel with an edge re-flows its items when the edge moves.
void xvo_Panel::Changed(int code) {
    xvo_Visual::Changed(code);
    if (code == XVC_Rect && !Destroying())
        xvo_Frame::SubwindowChanged(Owner());
    // Mode 1 along the flow direction means the panel fits its content and has no edge to wrap at,
    // so a new rectangle needs no re-flow.
    const bool fits = i_vertical ? HeightMode() == 1 : WidthMode() == 1;
    if (code == XVC_Rect && !fits && !i_layingOut) {
        i_flow.valid = false;
        LayoutItems();
    }
}

void xvo_Panel::ChildRemoved(RavlinObject* child) {
    xvo_Visual::ChildRemoved(child);
    // Removal can leave a gap anywhere in the flow, so the saved state is dropped and all items
    // are placed again.
    i_flow.valid = false;
    if (!Destroying())
        LayoutItems();
}

// Automatic items flow along the panel's direction; a line ends at an item marked to start a new one
// or where the next item would pass the panel's edge (a panel that fits its content has no edge).
// NOTE: an item whose x and y are both fixed is skipped, not an end of the walk: the items after it
// still need places.
void xvo_Panel::LayoutItems() {
    // Re-entry, teardown and a panel that is not alive skip layout entirely.
    if (i_layingOut || Destroying() || !Alive())
        return;
    i_layingOut = true;
    // An item added at the end continues the flow where it stopped: creating n items costs n
    // placements, not n * n / 2.
    auto* last = dynamic_cast<xvo_Visual*>(LastChild());
    // Appending needs a saved flow, a last child with no row yet, and the child before it being
    // the last one placed; any other case restarts the flow from the first child.
    const bool append = i_flow.valid && last && last->Layout().row < 0 && last->PrevSibling() == i_flow.lastPlaced;
    if (!append)
        i_flow = t_Flow{};
    for (RavlinObject* child = append ? last : FirstChild(); child; child = child->NextSibling())
        if (auto* item = dynamic_cast<xvo_Visual*>(child))
            PlaceItem(item);
    i_flow.valid = true;
    i_flow.lastPlaced = LastChild();
    i_layingOut = false;
    // A panel that fits its content re-applies its geometry once every item has its place.
    if (WidthMode() == 1 || HeightMode() == 1)
        ApplyGeometry();
}

void xvo_Panel::PlaceItem(xvo_Visual* item) {
    // Items without a widget, or with neither axis automatic, keep their place and do not advance
    // the flow.
    if (!item->QtWidget() || !(item->GeometryFlags() & (XVG_XAuto | XVG_YAuto)))
        return;
    const bool fits = i_vertical ? HeightMode() == 1 : WidthMode() == 1;
    // A limit of 0 means a line never wraps at an edge.
    const int limit = fits ? 0 : (i_vertical ? GetRect().r_height : GetRect().r_width);
    const int gapAlong = i_vertical ? i_yGap : i_xGap;
    const int gapAcross = i_vertical ? i_xGap : i_yGap;
    const Rect r = item->GetRect();
    const int sizeAlong = i_vertical ? r.r_height : r.r_width;
    const int sizeAcross = i_vertical ? r.r_width : r.r_height;
    const t_LayoutCell& cell = item->Layout();
    const bool marked = i_vertical ? cell.newColumn == 1 : cell.newRow == 1;
    // Example: horizontal, width 200, gap 10, line ending at 150, item 60 wide: 150 + 10 + 60 =
    // 220 > 200, so the item starts a new line.
    const bool full = limit > 0 && i_flow.along + gapAlong + sizeAlong > limit;
    // The first item of a line never wraps, even when it is wider than the limit; a new line
    // starts past the old one's gap and extent.
    if (i_flow.cells > 0 && (marked || full)) {
        i_flow.start += i_flow.lineGap + i_flow.extent;
        ++i_flow.index;
        i_flow.extent = i_flow.cells = i_flow.along = 0;
    }
    if (i_flow.cells == 0) {
        const int own = i_vertical ? cell.columnGap : cell.rowGap;
        // A line's leading gap comes from its first item's own row (or column) gap when that is
        // not negative, else from the panel's gap across.
        i_flow.lineGap = own >= 0 ? own : gapAcross;
    }
    const int along = i_flow.along + gapAlong;
    const int across = i_flow.start + i_flow.lineGap;
    item->Layout().row = i_vertical ? i_flow.cells : i_flow.index;
    item->Layout().column = i_vertical ? i_flow.index : i_flow.cells;
    // A fixed axis keeps the item's own coordinate, yet the item still takes a cell and advances
    // the flow.
    const int x = item->GeometryFlags() & XVG_XAuto ? (i_vertical ? across : along) : r.r_left;
    const int y = item->GeometryFlags() & XVG_YAuto ? (i_vertical ? along : across) : r.r_top;
    item->SetRect(x, y, r.r_width, r.r_height);
    i_flow.along = along + sizeAlong;
    i_flow.extent = std::max(i_flow.extent, sizeAcross);
    ++i_flow.cells;
}

bool xvo_Panel::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_ITEM_X_GAP: i_xGap = cursor.NextInt(); break;
    case PANEL_ITEM_Y_GAP: i_yGap = cursor.NextInt(); break;
    // Any value other than 10 makes the panel vertical.
    case PANEL_LAYOUT: i_vertical = cursor.NextInt() != 10; break;
    default: return false;
    }
    // Each gap or direction change discards the saved flow and places all items again.
    i_flow.valid = false;
    LayoutItems();
    return true;
}

bool xvo_Panel::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_ITEM_X_GAP: value = i_xGap; return true;
    case PANEL_ITEM_Y_GAP: value = i_yGap; return true;
    case PANEL_LAYOUT: value = i_vertical ? 1 : 0; return true;
    default: return false;
    }
}
