// Laying the rows out, fitting the view and its scroll bars, and the row buffer.
#include <VornType/treeview.h>

#include <QCursor>
#include <QScrollBar>

#include <algorithm>

namespace {
// Thickness of both scroll bars, which also fixes the size of the corner between them.
constexpr int scrollBarSize = 16;
}

void TreeView::Update() {
    // Order matters: the rows are laid out first, the tooltip and editor that sit on old rects are
    // closed, CheckView sizes the view from the new tree size, UpdateTemp sizes the row buffer
    // from that view width and the tallest row, and only then is the current item moved and
    // everything repainted.
    if (Updating() || !i_root) return;
    // Starts from the set item height so only taller rows raise it.
    i_maxItemHeight = i_itemHeight;
    LayoutRows();
    HideToolTip();
    EndEdit(false);
    CheckView();
    UpdateTemp();
    MoveCurrentToVisible();
    Repaint();
}

void TreeView::LayoutRows() {
    i_rows.clear();
    i_treeWidth = i_treeHeight = 0;
    // A closed root leaves no rows and a zero-sized tree.
    if (!i_root->Expanded()) return;
    // A font change drops the cached metrics and glyphs and bumps the stamp so that they are
    // measured again.
    if (font() != i_workFont) {
        i_workFont = font();
        ++i_measureStamp;
        for (auto& metrics : i_metrics) metrics.reset();
        for (auto& glyphs : i_glyphs) glyphs.reset();
    }
    // Pre-order over the expanded items, following links: x tracks the depth.
    int x = i_rootHasLine ? i_buttonWidth : 0;
    int y = 0;
    s_TreeViewItem* item = i_root->GetFirstChild();
    while (item) {
        int width = 0;
        int height = 0;
        item->CalculateSizes(width, height);
        // Rows are stacked with no gaps; i_row lets RowIndex find an item's row without a search.
        item->i_rect = QRect(x, y, width, height);
        item->i_row = int(i_rows.size());
        i_rows.push_back(item);
        y += height;
        i_treeWidth = std::max(i_treeWidth, x + width);
        i_maxItemHeight = std::max(i_maxItemHeight, height);
        if (item->Expanded() && item->GetFirstChild()) {
            item = item->GetFirstChild();
            x += i_buttonWidth;
            continue;
        }
        // With no child to enter, climb until an ancestor has a next sibling, taking one indent
        // off per level. With i_buttonWidth 16 and a root line, top items sit at x 16 and their
        // children at x 32.
        while (item != i_root && !item->GetNextSibling()) {
            item = item->Parent();
            x -= i_buttonWidth;
        }
        item = item == i_root ? nullptr : item->GetNextSibling();
    }
    i_treeHeight = y;
}

// The cached i_row counts only if that row still holds the item, so an item that is not laid out,
// or one from an older layout, gives -1.
int TreeView::RowIndex(const s_TreeViewItem* item) const {
    if (!item) return -1;
    const int row = item->i_row;
    return row >= 0 && row < int(i_rows.size()) && i_rows[std::size_t(row)] == item ? row : -1;
}

int TreeView::RowAt(int y) const {
    // Binary search over the rows, which rise in y, for the first row whose bottom is below y.
    // With rows 18 high, y 40 passes the rows ending at 18 and 36 and gives 2; past the end it
    // gives the row count.
    const auto first = std::partition_point(i_rows.begin(), i_rows.end(), [y](const s_TreeViewItem* row) {
        return row->i_rect.y() + row->i_rect.height() <= y;
    });
    return int(first - i_rows.begin());
}

bool TreeView::WantScrollBars(bool& horizontal, bool& vertical) {
    const int w = width();
    const int h = height();
    horizontal = vertical = false;
    // No bars when scrolling is off or the window is no bigger than a bar.
    if (!i_enableScrolls || w <= scrollBarSize || h <= scrollBarSize) return false;
    horizontal = w < i_treeWidth;
    vertical = h < i_treeHeight;
    // The room one bar takes may make the other direction too small.
    if (horizontal && !vertical) vertical = h - scrollBarSize < i_treeHeight;
    // Width 200, tree width 190, height 100 and tree height 150 need the vertical bar, which
    // leaves 184, so the horizontal bar is needed too.
    if (vertical && !horizontal) horizontal = w - scrollBarSize < i_treeWidth;
    return true;
}

QScrollBar* TreeView::MakeScrollBar(Qt::Orientation orientation, const char* name) {
    auto* const bar = new QScrollBar(orientation, this);
    bar->setObjectName(QLatin1StringView(name));
    bar->setProperty("sq_internal", true);
    // The bars never take the focus; using them gives it back to the tree.
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QAbstractSlider::sliderPressed, this, [this] { setFocus(); });
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { setFocus(); });
    connect(bar, &QAbstractSlider::valueChanged, this, [this, orientation](int value) {
        // Set while PlaceScrollBars writes the value, so that setValue does not scroll the view a
        // second time.
        if (i_scrollGuard) return;
        if (orientation == Qt::Vertical)
            SetViewY(value);
        else
            SetViewX(value);
    });
    bar->show();
    return bar;
}

// Creates or deletes bars to match WantScrollBars, takes the bar thickness off the view and clamps
// the scroll offsets; returns whether any of these changed, so callers can skip a repaint.
bool TreeView::CheckView() {
    bool horizontal = false;
    bool vertical = false;
    WantScrollBars(horizontal, vertical);
    bool changed = false;
    auto match = [&](QPointer<QScrollBar>& bar, bool wanted, Qt::Orientation orientation, const char* name) {
        if (wanted == !bar.isNull()) return;
        changed = true;
        if (wanted)
            bar = MakeScrollBar(orientation, name);
        else
            delete bar.data();
    };
    match(i_hScroll, horizontal, Qt::Horizontal, "HScroll");
    match(i_vScroll, vertical, Qt::Vertical, "VScroll");
    const int viewWidth = std::max(0, width() - (vertical ? scrollBarSize : 0));
    const int viewHeight = std::max(0, height() - (horizontal ? scrollBarSize : 0));
    const int viewX = std::clamp(i_viewX, 0, std::max(0, i_treeWidth - viewWidth));
    // Tree height 500, view height 200 and view y 400 give 300.
    const int viewY = std::clamp(i_viewY, 0, std::max(0, i_treeHeight - viewHeight));
    changed = changed || viewWidth != i_viewWidth || viewHeight != i_viewHeight || viewX != i_viewX ||
              viewY != i_viewY;
    i_viewWidth = viewWidth;
    i_viewHeight = viewHeight;
    i_viewX = viewX;
    i_viewY = viewY;
    PlaceScrollBars();
    return changed;
}

void TreeView::PlaceScrollBars() {
    i_scrollGuard = true;
    // Line steps are one button width across and one item height down; page steps are the view
    // size.
    auto place = [](QScrollBar* bar, const QRect& rect, int maximum, int value, int line, int page) {
        if (!bar) return;
        // The bar does not paint while it is being moved.
        bar->setUpdatesEnabled(false);
        bar->setGeometry(rect);
        bar->setRange(0, std::max(0, maximum));
        bar->setValue(value);
        bar->setSingleStep(std::max(1, line));
        bar->setPageStep(std::max(1, page));
        bar->setUpdatesEnabled(true);
    };
    place(i_hScroll, QRect(0, i_viewHeight, i_viewWidth, scrollBarSize), i_treeWidth - i_viewWidth, i_viewX,
          i_buttonWidth, i_viewWidth);
    place(i_vScroll, QRect(i_viewWidth, 0, scrollBarSize, i_viewHeight), i_treeHeight - i_viewHeight, i_viewY,
          i_itemHeight, i_viewHeight);
    i_scrollGuard = false;
}

void TreeView::SetViewX(int x) {
    x = std::clamp(x, 0, std::max(0, i_treeWidth - i_viewWidth));
    if (x == i_viewX) return;
    i_viewX = x;
    PlaceScrollBars();
    HideToolTip();
    Repaint();
}

void TreeView::SetViewY(int y) {
    y = std::clamp(y, 0, std::max(0, i_treeHeight - i_viewHeight));
    if (y == i_viewY) return;
    i_viewY = y;
    PlaceScrollBars();
    HideToolTip();
    Repaint();
}

// One buffer as wide as the view and as tall as the tallest row; it is dropped while hidden or
// empty and kept when the size already matches.
void TreeView::UpdateTemp() {
    const QSize size(i_viewWidth, i_maxItemHeight);
    if (!IsVisible() || size.isEmpty()) {
        i_rowBuffer.reset();
        return;
    }
    if (i_rowBuffer && i_rowBuffer->size() == size) return;
    i_rowBuffer = std::make_unique<QImage>(size, QImage::Format_RGB32);
}

void TreeView::MoveCurrentToVisible() {
    if (!i_current) return;
    // The item under the topmost collapsed ancestor is hidden; that ancestor is the nearest shown one.
    s_TreeViewItem* shown = i_current;
    // The walk goes up to the root, so a closed root makes shown the root and leaves no current
    // item.
    for (s_TreeViewItem* p = i_current->Parent(); p; p = p->Parent())
        if (!p->Expanded()) shown = p;
    if (shown == i_current) return;
    // Passed items leave the selection quietly in a single-selection tree.
    if (!i_multiSelection)
        for (s_TreeViewItem* p = i_current; p != shown; p = p->Parent()) p->i_flags &= ~TVI_Selected;
    i_current = shown == i_root ? nullptr : shown;
    if (i_current && !i_multiSelection) i_current->i_flags |= TVI_Selected;
}

void TreeView::Repaint() {
    if (!Updating()) DrawWindow(EraseBackground());
}

// The base handles the state first. A size change redraws only when CheckView reports a change and
// the tree is visible; a focus change redraws the selection, but not when it comes with a size
// change.
void TreeView::DoStateChanged(int bits) {
    VornWindow::DoStateChanged(bits);
    if (!i_root) return;
    if (bits & VWS_MouseIn) UpdateMouseItemAt(mapFromGlobal(QCursor::pos()));
    if (bits & (VWS_Visible | VWS_ActualVisible)) UpdateTemp();
    if (bits & VWS_Size) {
        if (CheckView() && IsVisible()) {
            UpdateTemp();
            Repaint();
        }
    } else if (bits & VWS_Focused) {
        RedrawSelection();
    }
}
