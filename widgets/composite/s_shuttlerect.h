// One node of the tree that tiles a dock site: children stacked along alternating axes, leaves that
// hold one docked window each, and the one empty leaf that keeps the dock site's own client area.
#pragma once

#include <VornType/s_qt.h>

#include <QRect>

#include <vector>

class ShuttleWnd;

/// Areas are (x, y, width, height) in the dock site's client coordinates. A vertical node stacks its
/// children top to bottom; a child's orientation is always the opposite of its parent's. After each
/// layout a state-0 child's factor holds its share in pixels above its minimum.
class VORNTYPE_EXPORT s_ShuttleRect : public s_Qt {
public:
    enum : int { StateFactor = 0, StateMin = 1, StateMax = 2 };

    /// The summary of a run of children along the parent's axis; only visible children add sizes.
    struct t_i_ChildInfo {
        int visibleCount = 0;
        int minCount = 0;
        int maxCount = 0;
        int count = 0;
        int sumMin = 0;
        int sumMax = 0;
        int fixed = 0;
        int sumSize = 0;
        float sumFactor = 0.0f;
    };
    /// (delta, node) pairs ascending by delta = maximum - minimum along the axis.
    struct t_i_Delta {
        int delta;
        s_ShuttleRect* node;
    };
    using t_i_DeltaList = std::vector<t_i_Delta>;

    s_ShuttleRect() = default;
    s_ShuttleRect(const s_ShuttleRect&) = delete;
    s_ShuttleRect& operator=(const s_ShuttleRect&) = delete;
    ~s_ShuttleRect() override;

    /// `param`: the owning dock site, or null.
    void* Create(void* param) override;
    /// Frees the children, leaves the parent and clears the window's link to this node.
    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_s_ShuttleRect();

    /// -1 limits are taken from the window, or 0 / 0 / 0x10000 / 0x10000 without one.
    virtual void GetMinMax(int& minWidth, int& minHeight, int& maxWidth, int& maxHeight);
    /// Distributes the node's size among its visible children and places the docked windows.
    virtual void Update();

    /// Frees every child.
    void Clear();
    int Count() const { return int(i_children.size()); }
    /// Null outside 0..count-1.
    s_ShuttleRect* Child(int index) const;
    /// -1 when absent.
    int Find(s_ShuttleRect* child) const;
    /// The index in the node that holds `node` (reported in `parent`), or -1.
    int FindRecursive(s_ShuttleRect* node, s_ShuttleRect** parent);
    /// Equal or out-of-range indexes do nothing.
    void Move(int from, int to);
    void Exchange(int a, int b);
    /// The leaf that holds `window`, or null.
    s_ShuttleRect* FindWindow(ShuttleWnd* window);
    /// Adds a leaf for `window` at `index` (appended when out of range); a leaf becomes a parent first.
    void InsertWindow(int index, ShuttleWnd* window);
    /// Frees the leaf of `window`; the tree collapses where a node is left with one child.
    void RemoveWindow(ShuttleWnd* window);
    /// The leaf without window and children, or null.
    s_ShuttleRect* FindEmptyRect();
    /// The visible leaf containing the point, depth first; `found` (may be null) receives its window.
    s_ShuttleRect* GetRectByPoint(int x, int y, ShuttleWnd** found);
    void GetGeometry(int& x, int& y, int& width, int& height) const;
    /// Moves the edge of type 2-5 (left, right, top, bottom) to `pos` in the dock site's client
    /// coordinates; proportional spreads the change over all factor-sized siblings.
    void MoveEdgePos(int pos, int type, bool proportional);

    s_ShuttleRect* Parent() const { return i_parent; }
    ShuttleWnd* Owner() const { return i_owner; }
    /// Ignored on a node with a parent.
    void SetOwner(ShuttleWnd* owner);
    ShuttleWnd* Window() const { return i_window; }
    /// Ignored on a node with children; on a root it places the window on the node's area.
    void SetWindow(ShuttleWnd* window);
    bool Vertical() const { return i_vertical; }
    /// Ignored on a node with a parent.
    void SetVertical(bool vertical);
    bool Visible() const { return i_visible; }
    void SetVisible(bool visible);
    int State() const { return i_state; }
    void SetState(int state);
    float Factor() const { return i_factor; }
    /// Negative values become 0.
    void SetFactor(float factor);
    void SetMinMax(int minWidth, int minHeight, int maxWidth, int maxHeight);
    int X() const { return i_x; }
    int Y() const { return i_y; }
    int Width() const { return i_width; }
    int Height() const { return i_height; }
    /// (x, y, width, height).
    QRect Rect() const;
    /// Sets the area and lays the node out.
    void UpdateSize(int x, int y, int width, int height);

protected:
    /// Maximum minus minimum along the parent's axis, not below 0.
    int GetMinMaxDelta();
    void FillDeltaList(t_i_DeltaList& list);
    void UpdateK();
    void GetChildInfo(t_i_ChildInfo& info);
    /// count -1 runs to the end; the record is cleared first.
    void GetChildsInfo(int first, int count, t_i_ChildInfo& info);

private:
    struct t_i_Limits {
        int min;
        int max;
    };

    /// Adds this node's sizes along its parent's axis to a summary.
    void AddTo(t_i_ChildInfo& info);
    s_ShuttleRect* NewChild();
    void FreeChilds();
    /// Takes `child` out of the array (not freed) and collapses this node when one child is left.
    void DetachChild(s_ShuttleRect* child);
    void Collapse();
    void AbsorbChild(s_ShuttleRect* child);
    void SpliceInto(s_ShuttleRect* remaining);
    void AttachWindow(ShuttleWnd* window);
    int SetLineSize(int offset, int size);
    int Axis() const { return i_vertical ? i_height : i_width; }
    /// Size along the parent's axis.
    int Extent() const { return i_vertical ? i_width : i_height; }
    t_i_Limits AxisLimits();
    void PlaceCross(s_ShuttleRect* child);
    int LayoutSize(s_ShuttleRect* child, const t_i_Limits& limits, int S, int sumMin, int fixed, int& given,
                   bool last);
    void UpdateParent();
    void ShareVisibleSpace();
    void MoveSplit(int pos, int k, bool proportional);
    void Absorb(int first, int last, float delta, int step);

    std::vector<s_ShuttleRect*> i_children; // owned
    s_ShuttleRect* i_parent = nullptr;
    ShuttleWnd* i_owner = nullptr;
    ShuttleWnd* i_window = nullptr;
    bool i_vertical = false;
    bool i_visible = true;
    int i_state = StateFactor;
    int i_x = 0;
    int i_y = 0;
    int i_width = 0;
    int i_height = 0;
    int i_minWidth = -1;
    int i_minHeight = -1;
    int i_maxWidth = -1;
    int i_maxHeight = -1;
    float i_factor = 1.0f;
};
