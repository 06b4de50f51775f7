// Docking: where a window lands, attaching and detaching, and the docking drag with its outline.
#include <VornType/shuttlewnd.h>

#include "shuttlewnd_p.h"
#include <VornType/s_qtshuttlecontrol.h>
#include <VornType/s_qtshuttletitle.h>
#include <VornType/s_shuttlerect.h>
#include <VornType/s_vwmessage.h>
#include <VornType/shiftframe.h>

#include <cstdlib>

namespace {

const QRect NullRect(0, 0, 0, 0);

// ShiftFrame calls this with the window passed as `data`; both the window and the frame must be
// non-null to reach FrameTrackingProc.
bool TrackFrame(void* data, ShiftFrame* frame) {
    auto* const window = static_cast<ShuttleWnd*>(data);
    return window && frame ? window->FrameTrackingProc(frame) : false;
}

} // namespace

// Docking works in global points, and subtracting this origin turns them into client points.
QPoint ShuttleWnd::ClientOrigin() const {
    return mapToGlobal(QPoint(0, 0));
}

// Where a window lands.

int ShuttleWnd::AdjustAttachType(const QRect& rect, int x, int y, int zone) {
    if (!rect.contains(x, y)) return SAT_None;
    const int dx = x - rect.x(), dy = y - rect.y(), w = rect.width(), h = rect.height();
    if (dy < zone && dx >= dy && dy < w - dx) return SAT_Top;
    const bool nearRight = w - dx < h - dy;
    if (dx >= w - zone && dy >= w - dx && nearRight) return SAT_Right;
    if (dy >= h - zone && !nearRight && h - dy < dx) return SAT_Bottom;
    if (dx < zone && h - dy >= dx && dx < dy) return SAT_Left;
    if (std::abs(dx - w / 2) < zone && std::abs(dy - h / 2) < zone) return SAT_Center;
    return SAT_None;
}

// Right and Bottom are built from corners, so they reach the far edge when the size is odd. A
// width of 101 gives a left half 50 wide and a right half running from 50 to 100, which is 51
// wide.
QRect ShuttleWnd::AdjustAttachFrame(const QRect& rect, int type) {
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    switch (type) {
    case SAT_Center:
        return QRect(x + w / 4, y + h / 4, w / 2, h / 2);
    case SAT_Left:
        return QRect(x, y, w / 2, h);
    case SAT_Right:
        return QRect(QPoint(x + w / 2, y), QPoint(x + w - 1, y + h - 1));
    case SAT_Top:
        return QRect(x, y, w, h / 2);
    case SAT_Bottom:
        return QRect(QPoint(x, y + h / 2), QPoint(x + w - 1, y + h - 1));
    default:
        return NullRect;
    }
}

s_ShuttleRect* ShuttleWnd::GetRectByPoint(int x, int y, ShuttleWnd** found) {
    if (found) *found = nullptr;
    // Outside the window, or without a tree, there is no node and *found stays null.
    if (!i_root || !rect().contains(x, y)) return nullptr;
    return i_root->GetRectByPoint(x, y, found);
}

ShuttleWnd* ShuttleWnd::GetShuttleByPoint(int x, int y) {
    ShuttleWnd* found = nullptr;
    GetRectByPoint(x, y, &found);
    return found;
}

// This base ignores the shuttle. The type stays SAT_None when no node lies under the point.
s_ShuttleRect* ShuttleWnd::GetAttachTypeByPoint(ShuttleWnd*, int x, int y, int& type) {
    type = SAT_None;
    s_ShuttleRect* const leaf = GetRectByPoint(x, y, nullptr);
    if (leaf) type = AdjustAttachType(leaf->Rect(), x, y, i_dockZone);
    return leaf;
}

QRect ShuttleWnd::GetFrameByShuttle(ShuttleWnd* shuttle, s_ShuttleRect* leaf, int type) {
    // Null for a node with children, for a null shuttle, and for any type that is not a side. A
    // leaf that already holds the shuttle previews as its own rect.
    if (!leaf || !shuttle || leaf->Count() > 0 || type < SAT_Left || type > SAT_Bottom) return NullRect;
    if (leaf->Window() == shuttle) return leaf->Rect();
    const bool stacking = type == SAT_Top || type == SAT_Bottom;
    s_ShuttleRect* const parent = leaf->Parent();
    if (!parent) {
        // The first window: a strip of its floating size, at most half the site.
        const QRect r = leaf->Rect();
        const QRect normal = shuttle->NormalPosition();
        // Example: a 400x300 site and a 150x500 normal position, docked Left, give w = min(150,
        // 200) = 150 and the full height of 300.
        const int w = std::min(normal.width(), r.width() / 2), h = std::min(normal.height(), r.height() / 2);
        switch (type) {
        case SAT_Left:
            return QRect(r.x(), r.y(), w, r.height());
        case SAT_Right:
            return QRect(r.x() + r.width() - w, r.y(), w, r.height());
        case SAT_Top:
            return QRect(r.x(), r.y(), r.width(), h);
        default:
            return QRect(r.x(), r.y() + r.height() - h, r.width(), h);
        }
    }
    const int index = parent->Find(leaf);
    const int neighbour = type == SAT_Left || type == SAT_Top ? index - 1 : index + 1;
    // When the parent's orientation differs from `stacking` and a neighbour exists on that side,
    // the frame straddles the two. For vertical leaves with a at x 0 and width 100, and b 60 wide,
    // the frame starts at 50 and is 80 wide.
    if (parent->Vertical() != stacking && parent->Child(neighbour)) {
        // Between two windows: a frame centred on the boundary of the pair.
        const QRect a = parent->Child(std::min(index, neighbour))->Rect();
        const QRect b = parent->Child(std::max(index, neighbour))->Rect();
        if (leaf->Vertical())
            return QRect(a.x() + a.width() / 2, a.y(), (a.width() + b.width()) / 2, a.height());
        return QRect(a.x(), a.y() + a.height() / 2, a.width(), (a.height() + b.height()) / 2);
    }
    return AdjustAttachFrame(leaf->Rect(), type);
}

// The base answer ignores the site and the point.
bool ShuttleWnd::CanAttachTo(ShuttleWnd*, int, int) {
    return i_dockable;
}

int ShuttleWnd::GetAttachType(ShuttleWnd* shuttle, int x, int y, QRect& frame) {
    frame = NullRect;
    // The point is global, so the test uses this window's rect placed at its global origin.
    if (!shuttle || !i_isDocksite || !QRect(ClientOrigin(), size()).contains(x, y)) return SAT_None;
    if (!shuttle->CanAttachTo(this, x, y)) return SAT_None;
    const QPoint p = QPoint(x, y) - ClientOrigin();
    int type = SAT_None;
    s_ShuttleRect* const leaf = GetAttachTypeByPoint(shuttle, p.x(), p.y(), type);
    // Centre and no band both give SAT_None here, so a drag never previews a centre drop.
    if (!leaf || type == SAT_None || type == SAT_Center) return SAT_None;
    frame = GetFrameByShuttle(shuttle, leaf, type).translated(ClientOrigin());
    // An invalid frame from GetFrameByShuttle also makes the answer SAT_None.
    return frame.isValid() ? type : SAT_None;
}

ShuttleWnd* ShuttleWnd::GetDocksiteByPoint(const QPoint& global) {
    ShuttleWnd* site = nullptr;
    // Walks up the parents from the deepest window at the point to the first shuttle window, then
    // follows dock-site links up to the outermost site.
    for (VornWindow* w = GetWindowByPoint(global); w && !site; w = w->Parent())
        site = qobject_cast<ShuttleWnd*>(w);
    while (site && site->i_docksite)
        site = site->i_docksite;
    return site;
}

// Attaching and detaching.

int ShuttleWnd::Attach(ShuttleWnd* shuttle, int x, int y) {
    // Null and self are refused, and so is a shuttle for which IsChild(this) holds.
    if (!shuttle || shuttle == this || shuttle->IsChild(this)) return -1;
    QRect frame;
    const int type = GetAttachType(shuttle, x, y, frame);
    if (type == SAT_None) return -1;
    const QPoint p = QPoint(x, y) - ClientOrigin();
    ShuttleWnd* holder = nullptr;
    s_ShuttleRect* const leaf = GetRectByPoint(p.x(), p.y(), &holder);
    if (!leaf) return -1;
    // A window that moves inside this same site goes through AttachHere and keeps its list entry.
    if (shuttle->i_docksite == this) return AttachHere(shuttle, leaf, type, x, y);
    shuttle->TakeFromSite();
    // The window is hidden while it changes parent and gets its old visibility back only once it
    // is attached.
    const bool visible = shuttle->Visible();
    shuttle->SetVisible(false);
    shuttle->SetParent(this);
    shuttle->i_docksite = this;
    // On failure the link is cleared before Restore, so TakeFromSite does not call back into this
    // site for a window the site never listed.
    if (!DoAttachShuttle(shuttle, leaf, type)) {
        shuttle->i_docksite = nullptr;
        shuttle->Restore();
        return -1;
    }
    shuttle->i_attachType = type;
    i_shuttles.push_back(shuttle);
    shuttle->SetVisible(visible);
    UpdateClient();
    return ShuttleCount() - 1;
}

int ShuttleWnd::AttachHere(ShuttleWnd* shuttle, s_ShuttleRect* leaf, int type, int x, int y) {
    ShuttleWnd* const holder = leaf->Window();
    if (holder == shuttle) return FindShuttle(shuttle);
    // A centre drop is handed to the window that holds the leaf, and a refusal floats the shuttle.
    // The caller gets -1 in both cases.
    if (type == SAT_Center) {
        if (!holder || holder->Attach(shuttle, x, y) < 0) shuttle->Restore();
        return -1;
    }
    // The window leaves its leaf first; the tree may collapse, so the target leaf is found again.
    i_root->RemoveWindow(shuttle);
    s_ShuttleRect* const target = holder ? i_root->FindWindow(holder) : i_root->FindEmptyRect();
    // Failure leaves the shuttle out of the tree. It is also taken off the list, unlinked and
    // floated, and the client fills the gap.
    if (!target || !DoAttachShuttle(shuttle, target, type)) {
        DoDetachShuttle(shuttle);
        shuttle->i_docksite = nullptr;
        shuttle->Restore();
        UpdateClient();
        return -1;
    }
    shuttle->i_attachType = type;
    UpdateClient();
    return FindShuttle(shuttle);
}

// In an empty tree the root itself takes the window, with its orientation set by the side. When
// the side runs along the target's orientation, the window is inserted into the target at its
// start or end; across it, the window goes into the parent just before or after the target.
bool ShuttleWnd::DoAttachShuttle(ShuttleWnd* shuttle, s_ShuttleRect* leaf, int type) {
    if (type < SAT_Left || type > SAT_Bottom) return false;
    s_ShuttleRect* target = leaf;
    if (i_root->Count() == 0) {
        i_root->SetVertical(type == SAT_Top || type == SAT_Bottom);
        target = i_root;
    } else if (!leaf || !leaf->Parent() || !leaf->Window()) {
        target = i_root->FindEmptyRect();
        if (!target || !target->Parent()) return false;
    }
    const bool into = target->Vertical() == (type == SAT_Top || type == SAT_Bottom);
    const bool after = type == SAT_Right || type == SAT_Bottom;
    if (into) {
        target->InsertWindow(after ? 1 : 0, shuttle);
        return true;
    }
    s_ShuttleRect* const parent = target->Parent();
    if (!parent) return false;
    parent->InsertWindow(parent->Find(target) + (after ? 1 : 0), shuttle);
    return true;
}

// Removes the window from the list and the tree without relayout or reparenting; callers follow
// with UpdateClient.
void ShuttleWnd::DoDetachShuttle(ShuttleWnd* shuttle) {
    const int index = FindShuttle(shuttle);
    if (index >= 0) i_shuttles.erase(i_shuttles.begin() + index);
    if (i_root) i_root->RemoveWindow(shuttle);
}

// Only windows docked here are detached. The link is cleared first, so Restore's TakeFromSite
// returns at once.
void ShuttleWnd::Detach(ShuttleWnd* shuttle) {
    if (!shuttle || shuttle->i_docksite != this) return;
    shuttle->i_docksite = nullptr;
    DoDetachShuttle(shuttle);
    UpdateClient();
    shuttle->Restore();
}

// The window is hidden while it becomes top-level and moves to its normal position, then gets its
// old visibility back.
void ShuttleWnd::Restore() {
    TakeFromSite();
    const bool visible = Visible();
    SetVisible(false);
    SetParent(nullptr);
    SetRect(i_normalPosition);
    SetVisible(visible);
}

// The docking drag.

bool ShuttleWnd::WndProc(s_VWMessage* message) {
    // The base handles the message first; only SWM_StartDrag starts a drag.
    if (VornWindow::WndProc(message)) return true;
    if (!message || message->Code() != SWM_StartDrag) return false;
    StartFrameTracking();
    return true;
}

void ShuttleWnd::StartFrameTracking() {
    // The outline starts at the window's global rect. TrackFrame brings each step back to
    // FrameTrackingProc.
    QRect rect(ClientOrigin(), size());
    ShiftFrame::RunShiftFrame(false, rect, this, &TrackFrame, this);
}

bool ShuttleWnd::FrameTrackingProc(ShiftFrame* frame) {
    // A stopped frame means the drag is over: the pointer is cleared and the drop is handled.
    if (!frame->Running()) {
        i_shiftFrame = nullptr;
        if (!Destroying()) EndFrameTracking(frame->Rect());
        return true;
    }
    if (i_shiftFrame != frame) i_shiftFrame = frame;
    const int position = i_title->Position();
    // Title positions outside 1..4 become 0.
    frame->SetCaptionPosition(position >= 1 && position <= 4 ? position : 0);
    const QPoint cursor = GetCursorPos();
    ShuttleWnd* const site = GetDocksiteByPoint(cursor);
    QRect rect;
    // Over another dock site with a side band, the outline shows the dock frame.
    if (site && site != this && site->Docksite() && site->GetAttachType(this, cursor.x(), cursor.y(), rect)) {
        frame->SetRect(rect);
        return true;
    }
    // A floating window answers false here. A docked one shows its start rect over itself and
    // otherwise previews its floating size at the cursor.
    if (!i_docksite) return false;
    frame->SetRect(site == this ? frame->InitRect() : PreviewFloating(frame, cursor));
    return true;
}

QRect ShuttleWnd::PreviewFloating(ShiftFrame* frame, const QPoint& cursor) const {
    // The grip keeps its relative place on the window's floating size.
    const QRect start = frame->InitRect();
    const QPoint mouse = frame->InitMousePos();
    const int w = i_normalPosition.width(), h = i_normalPosition.height();
    const int mx = mouse.x() - start.x(), my = mouse.y() - start.y();
    // Example: a start rect 200 wide, a grip at 50 and a normal width of 400 give an offset of
    // 50*400/200 = 100. A grip outside the start rect centres the window on the cursor.
    const int ox = mx >= 0 && mx < start.width() ? mx * w / start.width() : w / 2;
    const int oy = my >= 0 && my < start.height() ? my * h / start.height() : h / 2;
    return QRect(cursor.x() - ox, cursor.y() - oy, w, h);
}

// Docks when the window is released over another dock site that takes it. Otherwise a floating
// window moves to the outline, and a docked one released elsewhere floats at the outline; released
// over itself, it stays.
void ShuttleWnd::EndFrameTracking(const QRect& rect) {
    const QPoint cursor = GetCursorPos();
    ShuttleWnd* const site = GetDocksiteByPoint(cursor);
    const bool attached =
        site && site != this && site->Docksite() && site->Attach(this, cursor.x(), cursor.y()) >= 0;
    if (!attached) {
        if (!i_docksite) {
            SetRect(rect);
        } else if (site != this) {
            i_normalPosition = rect;
            Restore();
        }
    }
    // Tracking ends here, so the control that got the press is sent a left-button release at the
    // cursor's client point.
    if (i_current) {
        t_MouseMsg up;
        const QPoint p = mapFromGlobal(cursor);
        up.X = p.x(), up.Y = p.y(), up.Button = VW_LeftButton;
        i_current->MouseButtonUp(up);
    }
    i_tracking = false;
    CheckCurrentControl();
}
