/*
 * Keeps a tree of nodes that splits a dock area. Each leaf holds at most one shuttle window,
 * linked back to it through t_ShuttleLink::SetNode. Each new child takes the direction opposite
 * its parent's. Children carry factors, which inserts, splices and reshows rescale against what
 * GetChildInfo reports. Removing a node detaches it from its parent, and a parent left with one
 * child collapses: the root absorbs that child, and any other node is replaced by it in the
 * grandparent. Most changes end in an Update of the node whose children changed.
 */
#include <VornType/s_shuttlerect.h>

#include "shuttlewnd_p.h"
#include <Ondrel/metatype_macros.h>
#include <VornType/shuttlewnd.h>

#include <algorithm>

ONDREL_DEFINE_METATYPE(VornTypes, s_ShuttleRect, s_Qt)

s_ShuttleRect::~s_ShuttleRect() = default;

void* s_ShuttleRect::Create(void* param) {
    // The create parameter is the owning window; NewChild passes the same owner on to each child.
    i_owner = static_cast<ShuttleWnd*>(param);
    return s_Qt::Create(param);
}

void s_ShuttleRect::Destroy() {
    // Children are freed first, then the window link is cleared, then the node detaches from its
    // parent, which may collapse that parent.
    FreeChilds();
    if (i_window) t_ShuttleLink::SetNode(i_window, nullptr);
    i_window = nullptr;
    if (i_parent) i_parent->DetachChild(this);
    s_Qt::Destroy();
}

s_ShuttleRect* s_ShuttleRect::NewChild() {
    // The child gets only its parent link and the opposite direction; the caller inserts it into
    // the list.
    auto* const child = static_cast<s_ShuttleRect*>(SMetaType_s_ShuttleRect()->New(i_owner));
    child->i_parent = this;
    child->i_vertical = !i_vertical;
    return child;
}

void s_ShuttleRect::FreeChilds() {
    // Each child is unlinked before it is freed, so its Destroy does not collapse this node meanwhile.
    std::vector<s_ShuttleRect*> children;
    children.swap(i_children);
    for (s_ShuttleRect* child : children) {
        child->i_parent = nullptr;
        child->Free();
    }
}

void s_ShuttleRect::Clear() {
    FreeChilds();
}

s_ShuttleRect* s_ShuttleRect::Child(int index) const {
    return index >= 0 && index < Count() ? i_children[index] : nullptr;
}

int s_ShuttleRect::Find(s_ShuttleRect* child) const {
    const auto it = std::find(i_children.begin(), i_children.end(), child);
    return it == i_children.end() || !child ? -1 : int(it - i_children.begin());
}

// Returns the node's index in the parent that holds it and reports that parent. Direct children
// are checked before any subtree is searched, depth first.
int s_ShuttleRect::FindRecursive(s_ShuttleRect* node, s_ShuttleRect** parent) {
    if (!node) return -1;
    const int index = Find(node);
    if (index >= 0) {
        if (parent) *parent = this;
        return index;
    }
    for (s_ShuttleRect* child : i_children) {
        const int found = child->FindRecursive(node, parent);
        if (found >= 0) return found;
    }
    return -1;
}

void s_ShuttleRect::Move(int from, int to) {
    // Both indices must name existing children. Removal comes before insertion, so `to` is the
    // final index: Move(0, 2) on [A, B, C] gives [B, C, A].
    if (from == to || !Child(from) || !Child(to)) return;
    s_ShuttleRect* const moved = i_children[from];
    i_children.erase(i_children.begin() + from);
    i_children.insert(i_children.begin() + to, moved);
    Update();
}

void s_ShuttleRect::Exchange(int a, int b) {
    if (a == b || !Child(a) || !Child(b)) return;
    std::swap(i_children[a], i_children[b]);
    Update();
}

s_ShuttleRect* s_ShuttleRect::FindWindow(ShuttleWnd* window) {
    if (!window) return nullptr;
    if (i_window == window) return this;
    for (s_ShuttleRect* child : i_children) {
        if (s_ShuttleRect* found = child->FindWindow(window)) return found;
    }
    return nullptr;
}

s_ShuttleRect* s_ShuttleRect::FindEmptyRect() {
    // Only a leaf without a window counts; inner nodes are never returned.
    if (i_children.empty()) return i_window ? nullptr : this;
    for (s_ShuttleRect* child : i_children) {
        if (s_ShuttleRect* found = child->FindEmptyRect()) return found;
    }
    return nullptr;
}

s_ShuttleRect* s_ShuttleRect::GetRectByPoint(int x, int y, ShuttleWnd** found) {
    // A hidden node hides its whole subtree. Only a visible leaf containing the point is returned,
    // and found may receive null for an empty leaf.
    if (!i_visible) return nullptr;
    for (s_ShuttleRect* child : i_children) {
        if (s_ShuttleRect* leaf = child->GetRectByPoint(x, y, found)) return leaf;
    }
    if (!i_children.empty() || !Rect().contains(x, y)) return nullptr;
    if (found) *found = i_window;
    return this;
}

void s_ShuttleRect::GetGeometry(int& x, int& y, int& width, int& height) const {
    x = i_x;
    y = i_y;
    width = i_width;
    height = i_height;
}

QRect s_ShuttleRect::Rect() const {
    return QRect(i_x, i_y, i_width, i_height);
}

void s_ShuttleRect::AttachWindow(ShuttleWnd* window) {
    i_window = window;
    // A null window clears the node without linking anything.
    if (window) t_ShuttleLink::SetNode(window, this);
}

void s_ShuttleRect::InsertWindow(int index, ShuttleWnd* window) {
    if (!window) return;
    if (i_children.empty()) {
        // This leaf becomes the parent of its old content and the new window.
        s_ShuttleRect* const old = NewChild();
        old->AttachWindow(i_window);
        old->i_visible = i_visible;
        old->i_state = i_state;
        old->i_minWidth = i_minWidth, old->i_minHeight = i_minHeight;
        old->i_maxWidth = i_maxWidth, old->i_maxHeight = i_maxHeight;
        // The old content keeps its share. Under a parent it keeps this node's factor; at the root
        // it takes Axis() instead.
        old->i_factor = i_parent ? i_factor : float(Axis());
        i_window = nullptr;
        i_children.push_back(old);
    }
    s_ShuttleRect* const leaf = NewChild();
    leaf->i_visible = window->Visible();
    // The new leaf's factor is the mean of its visible factor-state siblings. With none, it is the
    // window's current extent along this node's direction. Example: siblings with factors 2 and 4
    // give 3.
    float sum = 0.0f;
    int count = 0;
    for (s_ShuttleRect* child : i_children) {
        if (!child->i_visible || child->i_state != StateFactor) continue;
        sum += child->i_factor;
        ++count;
    }
    const QRect current = window->Rect();
    leaf->i_factor = count ? sum / float(count) : float(i_vertical ? current.height() : current.width());
    // An out-of-range index appends.
    if (index < 0 || index > Count()) index = Count();
    i_children.insert(i_children.begin() + index, leaf);
    leaf->AttachWindow(window);
    Update();
}

void s_ShuttleRect::RemoveWindow(ShuttleWnd* window) {
    s_ShuttleRect* const leaf = FindWindow(window);
    if (!leaf) return;
    if (leaf->i_parent) {
        // Freeing a non-root leaf unlinks its window and detaches the leaf, which can collapse its
        // parent.
        leaf->Free();
        return;
    }
    // The root itself holds the window: it stays, as the empty leaf.
    t_ShuttleLink::SetNode(window, nullptr);
    leaf->i_window = nullptr;
    leaf->Update();
}

void s_ShuttleRect::DetachChild(s_ShuttleRect* child) {
    const int index = Find(child);
    // The child loses its parent and owner. With one child left this node collapses; with none or
    // several it only re-lays out.
    if (index < 0) return;
    i_children.erase(i_children.begin() + index);
    child->i_parent = nullptr;
    child->i_owner = nullptr;
    if (Count() == 1)
        Collapse();
    else
        Update();
}

void s_ShuttleRect::Collapse() {
    s_ShuttleRect* const remaining = i_children.front();
    // The root object stays in place by taking over its child; a non-root node gives its place in
    // the grandparent to the child.
    if (!i_parent) {
        AbsorbChild(remaining);
        return;
    }
    SpliceInto(remaining);
}

void s_ShuttleRect::AbsorbChild(s_ShuttleRect* child) {
    // The child's list moves over whole; the child leaves with an empty one, so freeing it frees nothing
    // else.
    i_children = std::move(child->i_children);
    child->i_children.clear();
    for (s_ShuttleRect* grandchild : i_children)
        grandchild->i_parent = this;
    // The window is relinked to this node, and the child's direction is taken over, so the
    // grandchildren still alternate with it.
    AttachWindow(child->i_window);
    child->i_window = nullptr;
    i_vertical = child->i_vertical;
    i_state = child->i_state;
    i_visible = child->i_visible;
    i_minWidth = child->i_minWidth, i_minHeight = child->i_minHeight;
    i_maxWidth = child->i_maxWidth, i_maxHeight = child->i_maxHeight;
    i_factor = child->i_factor;
    // With no parent, window or children, the freed child affects nothing else.
    child->i_parent = nullptr;
    child->Free();
    Update();
}

namespace {

// Others' free space and the moved nodes' free space both positive: the scale that keeps their factors
// comparable with the factors of the parent they land in; 1 otherwise.
float SpliceScale(const s_ShuttleRect::t_i_ChildInfo& others, const s_ShuttleRect::t_i_ChildInfo& moved) {
    const int othersFree = others.sumSize - others.fixed;
    const int movedFree = moved.sumSize - moved.fixed;
    if (othersFree <= 0 || movedFree <= 0 || others.sumFactor <= 0 || moved.sumFactor <= 0) return 1.0f;
    // Example: others with factor sum 6 over 300 free pixels and moved nodes with factor sum 1
    // over 100 give 6 * 100 / (1 * 300) = 2, so both sets end with the same factor per free pixel.
    return others.sumFactor * float(movedFree) / (moved.sumFactor * float(othersFree));
}

} // namespace

void s_ShuttleRect::SpliceInto(s_ShuttleRect* remaining) {
    s_ShuttleRect* const parent = i_parent;
    int index = parent->Find(this);
    // This node leaves the parent before the parent's info is taken, so the others exclude it. Its
    // index is kept so the replacement goes into its place.
    parent->i_children.erase(parent->i_children.begin() + index);
    i_parent = nullptr;
    // The only child, remaining, is handled below, so freeing this node later frees nothing else.
    i_children.clear();
    t_i_ChildInfo others;
    parent->GetChildInfo(others);
    if (!remaining->i_children.empty()) {
        t_i_ChildInfo moved;
        remaining->GetChildInfo(moved);
        const float scale = SpliceScale(others, moved);
        // The grandchildren already have the direction of the parent's children, so they move
        // straight in, in order, at this node's index. Only factor-state ones are rescaled.
        for (s_ShuttleRect* grandchild : remaining->i_children) {
            if (grandchild->i_state == StateFactor) grandchild->i_factor *= scale;
            grandchild->i_parent = parent;
            parent->i_children.insert(parent->i_children.begin() + index++, grandchild);
        }
        remaining->i_children.clear();
        remaining->i_parent = nullptr;
        remaining->Free();
    } else {
        // A lone leaf takes this node's place and direction. Its factor is set so its free size
        // has the same factor per pixel as the others.
        remaining->i_vertical = i_vertical;
        remaining->i_parent = parent;
        t_i_ChildInfo alone;
        remaining->AddTo(alone);
        const int othersFree = others.sumSize - others.fixed;
        const int ownFree = alone.sumSize - alone.fixed;
        if (othersFree > 0 && ownFree > 0 && others.sumFactor > 0 && alone.sumFactor > 0)
            remaining->i_factor = others.sumFactor * float(ownFree) / float(othersFree);
        parent->i_children.insert(parent->i_children.begin() + index, remaining);
    }
    Free();
    parent->Update();
}

void s_ShuttleRect::SetOwner(ShuttleWnd* owner) {
    // Only the root takes an owner.
    if (i_parent || owner == i_owner) return;
    i_owner = owner;
}

void s_ShuttleRect::SetWindow(ShuttleWnd* window) {
    // Only leaves hold a window.
    if (!i_children.empty() || window == i_window) return;
    if (i_window) t_ShuttleLink::SetNode(i_window, nullptr);
    AttachWindow(window);
    if (!i_parent) {
        // A root leaf has no parent to lay it out, so it sets the window's rect itself.
        if (window) window->SetRect(Rect());
        return;
    }
    UpdateParent();
}

void s_ShuttleRect::SetVertical(bool vertical) {
    // Only the root can be turned; its direct children take the opposite direction.
    if (i_parent || vertical == i_vertical) return;
    i_vertical = vertical;
    for (s_ShuttleRect* child : i_children)
        child->i_vertical = !vertical;
    Update();
}

void s_ShuttleRect::SetState(int state) {
    if (state == i_state) return;
    i_state = state;
    UpdateParent();
}

void s_ShuttleRect::SetFactor(float factor) {
    factor = std::max(factor, 0.0f);
    if (factor == i_factor) return;
    i_factor = factor;
    UpdateParent();
}

void s_ShuttleRect::SetMinMax(int minWidth, int minHeight, int maxWidth, int maxHeight) {
    if (minWidth == i_minWidth && minHeight == i_minHeight && maxWidth == i_maxWidth &&
        maxHeight == i_maxHeight)
        return;
    i_minWidth = minWidth, i_minHeight = minHeight;
    i_maxWidth = maxWidth, i_maxHeight = maxHeight;
    UpdateParent();
}

void s_ShuttleRect::UpdateParent() {
    // A hidden node takes no room, so its parent is not re-laid out.
    if (i_parent && i_visible) i_parent->Update();
}

void s_ShuttleRect::SetVisible(bool visible) {
    if (visible == i_visible) return;
    i_visible = visible;
    if (!i_parent) {
        Update();
        return;
    }
    // A node that shows again first rescales its factor against its siblings.
    if (visible) ShareVisibleSpace();
    // The parent ends up visible exactly when one of its children is. A change there repeats up
    // the tree; otherwise the parent only re-lays out. Example: hiding the last visible child
    // hides the parent too.
    const bool any = std::any_of(i_parent->i_children.begin(), i_parent->i_children.end(),
                                 [](const s_ShuttleRect* child) { return child->i_visible; });
    if (any == i_parent->i_visible)
        i_parent->Update();
    else
        i_parent->SetVisible(any);
}

void s_ShuttleRect::ShareVisibleSpace() {
    // A node that shows again claims its old size from the free space of its visible siblings.
    t_i_ChildInfo siblings;
    i_parent->GetChildInfo(siblings);
    const int own = Extent();
    // free is the siblings' total size, less this node's extent, less their fixed part beyond this
    // node's minimum. The factor grows by free / (free - own), and only when free > own > 0, which
    // avoids dividing by zero or a negative. Example: free 300 and own 100 multiply the factor by
    // 1.5.
    const int free = siblings.sumSize - own - (siblings.fixed - AxisLimits().min);
    if (free > own && own > 0) i_factor *= float(free) / float(free - own);
}
