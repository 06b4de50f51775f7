// Hit testing, the mouse, drag starts and keyboard navigation.
#include <VornType/treeview.h>

#include <Ondrel/s_eventlist.h>
#include <VornType/s_qtimagelist.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Win32 virtual-key codes, as the window's key messages carry them.
enum : int {
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
};

// The parts that make an item the hovered item or a press target: the label, the image, or the
// tooltip showing it; the button, the indent and the space to the right do not.
bool TracksMouse(int part) {
    return part == TVH_Label || part == TVH_Image || part == TVH_ToolTip;
}

} // namespace

// The tooltip is tested first, in global coordinates, because it floats over the tree. The part
// comes from d, the point's offset from the item's left edge in tree coordinates: with
// i_buttonWidth 16, an item at x 32 and no scroll, client x 20 gives d -12, the button; x 10 gives
// -22, the indent; d 0 to 15 is the image when there is one.
s_TreeViewItem* TreeView::HitTest(int x, int y, int* part) {
    int dummy = 0;
    int& where = part ? *part : dummy;
    if (i_toolTip && i_toolTip->isVisible() && i_toolTip->geometry().contains(mapToGlobal(QPoint(x, y)))) {
        where = TVH_ToolTip;
        return i_toolTipItem;
    }
    where = TVH_Outside;
    if (x < 0 || y < 0 || x >= i_viewWidth || y >= i_viewHeight) return nullptr;
    where = TVH_Indent;
    const int row = RowAt(y + i_viewY);
    // A point below the last row gives no item and leaves the part at TVH_Indent.
    if (row >= int(i_rows.size())) return nullptr;
    s_TreeViewItem* const item = i_rows[std::size_t(row)];
    if (item->Rect().y() > y + i_viewY) return nullptr;
    const int d = x + i_viewX - item->Rect().x();
    const bool image = item->ImageIndex() >= 0 && i_imageList && item->Rect().width() > 0 &&
                       i_imageList->Image(item->ImageIndex());
    if (d >= item->Rect().width())
        where = TVH_Right;
    else if (d < -i_buttonWidth)
        where = TVH_Indent;
    else if (d < 0)
        where = TVH_Button;
    else if (d < i_buttonWidth && image)
        where = TVH_Image;
    else
        where = TVH_Label;
    return item;
}

void TreeView::UpdateMouseItemAt(const QPoint& point) {
    int part = 0;
    // Hit testing runs only while the mouse is in the tree or over its tooltip; otherwise the
    // hovered item is cleared.
    s_TreeViewItem* const item = MouseIn() || (i_toolTip && i_toolTip->underMouse())
                                     ? HitTest(point.x(), point.y(), &part)
                                     : nullptr;
    SetMouseItem(TracksMouse(part) ? item : nullptr);
}

void TreeView::SetMouseItem(s_TreeViewItem* item) {
    if (item == i_mouseItem) return;
    // Items of another tree and hidden items are ignored; the old item is redrawn so its hover
    // look goes.
    if (item && (item->Owner() != this || !item->IsVisible())) return;
    s_TreeViewItem* const old = i_mouseItem;
    i_mouseItem = item;
    Redraw(old, false);
    if (!item) {
        HideToolTip();
        return;
    }
    if (i_showToolTips) ShowToolTip(item);
    if (!i_toolTip) Redraw(item, false);
}

void TreeView::MouseButtonDown(t_MouseMsg& msg) {
    if (msg.Button == VW_LeftButton && i_root) {
        int part = 0;
        s_TreeViewItem* const item = HitTest(msg.X, msg.Y, &part);
        // Press state is kept even for a press on no item; 255 in i_pendingSelection means no
        // selection waits for the release.
        i_pressed = true;
        i_pressPoint = QPoint(msg.X, msg.Y);
        i_pressedItem = item;
        i_pendingSelection = 255;
        // A press on the button of an item with children toggles it, a press on a tracked part
        // selects, and a press elsewhere clears a multi-selection.
        if (item && part == TVH_Button && item->GetFirstChild())
            item->SetExpanded(!item->Expanded());
        else if (item && TracksMouse(part))
            PressItem(item, msg.State);
        else if (i_multiSelection)
            ClearSelection(nullptr);
    }
    VornWindow::MouseButtonDown(msg);
}

void TreeView::PressItem(s_TreeViewItem* item, int state) {
    if (!i_multiSelection) {
        SetCurrentItem(item);
        return;
    }
    const bool shift = state & VW_Shift;
    const bool control = state & VW_Control;
    // Shift with Control extends the range and moves the current item; Shift alone replaces the
    // selection by the range; Control toggles the item; a plain press selects only it.
    const int flags = shift && control ? TVS_Range | TVS_MakeCurrent
                      : shift          ? TVS_Range | TVS_Clear
                      : control        ? TVS_Toggle | TVS_MakeCurrent
                                       : TVS_Clear | TVS_MakeCurrent;
    // A press on a selected item waits for the release, so that a drag can start from the selection.
    if (item->Selected())
        i_pendingSelection = flags;
    else
        SelectItem(item, flags);
}

void TreeView::MouseButtonUp(t_MouseMsg& msg) {
    if (msg.Button == VW_LeftButton && i_pressed) {
        s_TreeViewItem* const item = i_pressedItem;
        const int pending = i_pendingSelection;
        i_pressed = false;
        i_pressedItem = nullptr;
        i_pendingSelection = 255;
        if (item && pending != 255) SelectItem(item, pending);
    }
    VornWindow::MouseButtonUp(msg);
}

void TreeView::MouseMove(t_MouseMsg& msg) {
    if (i_pressed && i_pressedItem &&
        (std::abs(msg.X - i_pressPoint.x()) > 1 || std::abs(msg.Y - i_pressPoint.y()) > 1)) {
        t_DragItemMsg drag;
        drag.item = i_pressedItem;
        drag.state = msg.State;
        i_pressed = false;
        i_pressedItem = nullptr;
        i_pendingSelection = 255;
        DoStartDrag(drag);
    }
    UpdateMouseItemAt(QPoint(msg.X, msg.Y));
    VornWindow::MouseMove(msg);
}

void TreeView::MouseDblClick(t_MouseMsg& msg) {
    if (msg.Button == VW_LeftButton) {
        int part = 0;
        s_TreeViewItem* const item = HitTest(msg.X, msg.Y, &part);
        if (item && part == TVH_Label) StartEdit(item);
    }
    VornWindow::MouseDblClick(msg);
}

void TreeView::DoStartDrag(t_DragItemMsg& msg) {
    // A message with no item is marked not accepted before TVE_StartDrag listeners see it; with no
    // event list nothing is sent.
    if (!msg.item) msg.accept = 0;
    if (Events()) Events()->Activate(this, TVE_StartDrag, &msg);
}

// Keys.

void TreeView::KeyDown(t_KeyMsg& msg) {
    if (i_root) HandleNavigationKey(msg.Key);
    VornWindow::KeyDown(msg);
}

void TreeView::MoveCurrentBy(int rows) {
    if (i_rows.empty()) return;
    const int here = RowIndex(i_current);
    const int last = int(i_rows.size()) - 1;
    // With no current row, a move up starts from the last row and a move down from the first;
    // otherwise the target is clamped, so current row 3 and rows -5 give row 0.
    const int target = here < 0 ? (rows < 0 ? last : 0) : std::clamp(here + rows, 0, last);
    SetCurrentItem(i_rows[std::size_t(target)]);
}

bool TreeView::HandleNavigationKey(int key) {
    s_TreeViewItem* const current = i_current;
    const bool openable = current && current->GetFirstChild() && !current->HideButton();
    // A page is one less than the rows that fit, and at least 1: a view 200 high with items 18
    // high gives 200/18 - 1 = 10.
    const int page = std::max(1, i_itemHeight > 0 ? i_viewHeight / i_itemHeight - 1 : 1);
    // Left and Right first close or open an openable item; when they cannot, they fall through to
    // Up and Down.
    switch (key) {
    case VK_LEFT:
        if (openable && current->Expanded()) {
            current->SetExpanded(false);
            return true;
        }
        [[fallthrough]];
    case VK_UP: {
        // Without a current item Up starts at the root's last child; reaching the root means the
        // top row, which stays current.
        s_TreeViewItem* const previous = current ? current->GetPrevVisible() : i_root->GetLastChild();
        if (previous && previous != i_root) SetCurrentItem(previous);
        return true;
    }
    case VK_RIGHT:
        if (openable && !current->Expanded()) {
            current->SetExpanded(true);
            return true;
        }
        [[fallthrough]];
    case VK_DOWN:
        if (s_TreeViewItem* const next = current ? current->GetNextVisible() : i_root->GetFirstChild())
            SetCurrentItem(next);
        return true;
    case VK_HOME:
        if (!i_rows.empty()) SetCurrentItem(i_rows.front());
        return true;
    case VK_END:
        if (!i_rows.empty()) SetCurrentItem(i_rows.back());
        return true;
    case VK_PRIOR: MoveCurrentBy(-page); return true;
    case VK_NEXT: MoveCurrentBy(page); return true;
    default: return false;
    }
}
