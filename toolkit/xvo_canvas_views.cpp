// The views of a canvas: laid out as a tree of splits over the canvas, split by dragging a scroll bar's
// split box, and each scrolled by its own bars.
#include <Ravlin/xvo_canvas.h>

#include <Ravlin/ravlincanvas.h>
#include <Ravlin/xcanvasview.h>
#include <Ravlin/xvo_canvasview.h>
#include <VornType/scrollbar.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int SplitLine = 2;   // the strip between two views
constexpr int SplitMargin = 20; // a drag must leave each part more than this

} // namespace

// Only live views count, in child order: the counter drops at each one, so index 1 returns the
// second live view.
xvo_CanvasView* xvo_Canvas::View(int index) const {
    if (index < 0)
        return nullptr;
    for (RavlinObject* child = FirstChild(); child; child = child->NextSibling()) {
        auto* view = dynamic_cast<xvo_CanvasView*>(child);
        if (view && view->Alive() && index-- == 0)
            return view;
    }
    return nullptr;
}

int xvo_Canvas::ViewCount() const {
    int count = 0;
    // Counts by asking for each index in turn until View answers null.
    while (View(count))
        ++count;
    return count;
}

void xvo_Canvas::LayoutViews() {
    // Does nothing before the widget exists or once the canvas is no longer alive.
    if (!Alive() || !i_window)
        return;
    std::vector<QRect> lines;
    // An empty tree sends an empty list of strips.
    if (i_views)
        PlaceNode(*i_views, QRect(0, 0, GetRect().r_width, GetRect().r_height), lines);
    i_window->SetSplitLines(std::move(lines));
}

void xvo_Canvas::PlaceNode(t_ViewNode& node, const QRect& area, std::vector<QRect>& lines) {
    // A node lacking either part is a leaf; a dead view's area is left unplaced.
    if (!node.first || !node.second) {
        if (node.view && node.view->Alive()) {
            node.view->SetRect(area.x(), area.y(), area.width(), area.height());
            node.view->Arrange();
        }
        return;
    }
    const int extent = node.across ? area.height() : area.width();
    const int room = std::max(0, extent - SplitLine);
    // For a width of 302 and a share of 0.5: room 300, the first part 150 wide, the strip at 150
    // to 151, the second part from 152, 150 wide.
    const int first = std::clamp(int(std::lround(node.share * room)), 0, room);
    QRect before = area;
    QRect line = area;
    QRect after = area;
    if (node.across) {
        before.setHeight(first);
        line = QRect(area.x(), area.y() + first, area.width(), SplitLine);
        after.setTop(line.bottom() + 1);
    } else {
        before.setWidth(first);
        line = QRect(area.x() + first, area.y(), SplitLine, area.height());
        after.setLeft(line.right() + 1);
    }
    lines.push_back(line);
    PlaceNode(*node.first, before, lines);
    PlaceNode(*node.second, after, lines);
}

xvo_Canvas::t_ViewNode* xvo_Canvas::FindLeaf(t_ViewNode* node, const xvo_CanvasView* view, t_ViewNode** parent) {
    if (!node)
        return nullptr;
    if (!node->first || !node->second)
        return node->view == view ? node : nullptr;
    for (t_ViewNode* part : {node->first.get(), node->second.get()}) {
        if (t_ViewNode* found = FindLeaf(part, view, parent)) {
            // The innermost split holding the leaf sets the parent on the way back; outer levels
            // see it set and leave it, so callers must pass it as null. A root leaf leaves it
            // null.
            if (parent && !*parent && found == part)
                *parent = node;
            return found;
        }
    }
    return nullptr;
}

// A view that goes leaves its part to the other side of its split.
void xvo_Canvas::ForgetView(const xvo_CanvasView* view) {
    t_ViewNode* parent = nullptr;
    t_ViewNode* leaf = FindLeaf(i_views.get(), view, &parent);
    if (!leaf)
        return;
    if (!parent) {
        i_views.reset();
        return;
    }
    // The sibling subtree moves into the parent node, turning the split into the sibling; that
    // overwrite frees the leaf, and `other` is left empty.
    std::unique_ptr<t_ViewNode> other = std::move(parent->first.get() == leaf ? parent->second : parent->first);
    *parent = std::move(*other);
}

xvo_CanvasView* xvo_Canvas::SplitView(xvo_CanvasView* view, bool across, int at, bool newFirst) {
    t_ViewNode* leaf = FindLeaf(i_views.get(), view, nullptr);
    if (!leaf || !Alive())
        return nullptr;
    const Rect& r = view->GetRect();
    const int extent = across ? r.r_height : r.r_width;
    // Both parts must be non-empty: in a view 100 high, `at` from 1 to 97 is accepted.
    if (at <= 0 || at + SplitLine >= extent)
        return nullptr;
    auto* fresh = dynamic_cast<xvo_CanvasView*>(
        RavlinObject::FromHandle(xvo_CanvasView::SMetaType_xvo_CanvasView()->New(this)));
    if (!fresh)
        return nullptr;
    fresh->CreateDone();
    auto old = std::make_unique<t_ViewNode>();
    old->view = view;
    auto added = std::make_unique<t_ViewNode>();
    added->view = fresh;
    // The leaf turns into the split in place, so the node's parent still points at it.
    leaf->view = nullptr;
    leaf->across = across;
    // The share reproduces `at` in PlaceNode: at 40 in an extent of 102 gives 40 / 100 = 0.4, and
    // 0.4 of 100 is 40 again.
    leaf->share = double(at) / double(extent - SplitLine);
    leaf->first = std::move(newFirst ? added : old);
    leaf->second = std::move(newFirst ? old : added);
    LayoutViews();
    // The new view takes the old view's scroll positions only after layout has sized it.
    fresh->SetPositions(view->Position(true), view->Position(false));
    return fresh;
}

xvo_CanvasView* xvo_Canvas::ViewOfBar(const ScrollBar* bar, bool& horizontal) const {
    for (int index = 0; xvo_CanvasView* view = View(index); ++index) {
        const XCanvasView* window = view->ViewWindow();
        for (const bool h : {false, true})
            if (window && bar && window->Bar(h) == bar) {
                horizontal = h;
                return view;
            }
    }
    return nullptr;
}

void xvo_Canvas::BarEvent(ScrollBar* bar, int event, int splitCode) {
    if (!Alive() || !bar)
        return;
    bool horizontal = false;
    xvo_CanvasView* view = ViewOfBar(bar, horizontal);
    if (!view)
        return;
    if (event == SBE_PositionChanged) {
        view->Scrolled();
        return;
    }
    if (event != SBE_Split)
        return;
    // A start records the bar with no position; later moves on the same bar update it, and moves
    // on another bar are ignored.
    if (splitCode & SBSplit_Start) {
        i_drag = t_SplitDrag{bar, -1};
    } else if (splitCode & SBSplit_End) {
        EndSplitDrag(bar, splitCode);
    } else if (i_drag.bar == bar) {
        i_drag.at = bar->SplitPosition();
    }
}

// The drag is measured from the box it began on; the new view takes the part the box was dragged
// across, the old view keeps the rest.
void xvo_Canvas::EndSplitDrag(ScrollBar* bar, int splitCode) {
    // A drag that never moved, or that ended on another bar, gives -1 and splits nothing.
    const int at = i_drag.bar == bar ? i_drag.at : -1;
    i_drag = t_SplitDrag{};
    bool horizontal = false;
    xvo_CanvasView* view = ViewOfBar(bar, horizontal);
    if (!view || at < 0)
        return;
    const bool before = (splitCode & SBSplit_Before) != 0;
    const int length = horizontal ? bar->Width() : bar->Height();
    // Without SBSplit_Before, a box at 150 on a bar 200 long counts 50 dragged; a view 300 high
    // accepts it, since 50 lies between 20 and 280.
    const int dragged = before ? at : length - at;
    const int extent = horizontal ? view->GetRect().r_width : view->GetRect().r_height;
    if (dragged <= SplitMargin || dragged >= extent - SplitMargin)
        return;
    // A vertical bar splits the view into an upper and a lower view; a horizontal one side by side.
    SplitView(view, !horizontal, at, before);
}
