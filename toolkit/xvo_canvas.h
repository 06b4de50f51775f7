// A canvas: a window of views, each showing a paint window of the canvas's paint size, which the
// application draws on with Xlib calls from its repaint procedure. Dragging a scroll bar's split box
// splits a view in two.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class RavlinCanvas;
class ScrollBar;
class xvo_CanvasView;
class xvo_PaintWindow;
class xvo_Scrollbar;

/// The repaint procedures: the X-style one receives a display, the drawable and an XRectangle list.
using xv_canvas_repaint_proc = void (*)(void* canvas, void* paintWindow, Rectlist* area);
using xv_canvas_xrepaint_proc = void (*)(void* canvas, void* paintWindow, void* display, void* drawable,
                                         void* rectangles);
using xv_canvas_resize_proc = void (*)(void* canvas, int width, int height);

class RAVLIN_EXPORT xvo_Canvas : public xvo_Visual {
public:
    xvo_Canvas();
    ~xvo_Canvas() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void CreateDone() override;
    void Changed(int code) override;
    void ChildAdded(RavlinObject* child) override;
    void ChildRemoved(RavlinObject* child) override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Canvas();

    /// Calls the repaint procedure for the visible part of `paint`.
    void Repaint(xvo_PaintWindow* paint);
    /// The first view's paint window.
    xvo_PaintWindow* PaintWindow() const;
    /// The views in the order they were made; null out of range.
    xvo_CanvasView* View(int index) const;
    int ViewCount() const;
    /// Splits `view` at `at` (in the view, along y when `across`, else along x): the new view takes the
    /// part before the line when `newFirst`, else the part after it, and shows the same place. Null when
    /// either part would be empty.
    xvo_CanvasView* SplitView(xvo_CanvasView* view, bool across, int at, bool newFirst);
    /// A bar of one of the views moved (SBE_PositionChanged) or its split box is dragged (SBE_Split).
    void BarEvent(ScrollBar* bar, int event, int splitCode);
    int PaintWidth() const { return i_paintWidth; }
    int PaintHeight() const { return i_paintHeight; }
    /// Negative sizes become 0; every view's paint window follows.
    void SetPaintSize(int width, int height);
    /// The attached scroll bar of that direction, or null.
    xvo_Scrollbar* Scrollbar(bool horizontal) const;
    /// Lays the views out over the canvas; each puts its scroll bars along its edges and fits their
    /// ranges to the paint size.
    void LayoutViews();

private:
    /// The tree of split views: a leaf holds a view; a split holds two parts side by side (or one above
    /// the other when `across`), the first taking `share` of the room.
    struct t_ViewNode {
        xvo_CanvasView* view = nullptr; // a child of the canvas; the tree forgets it when it goes
        bool across = false;
        double share = 0.5;
        std::unique_ptr<t_ViewNode> first;
        std::unique_ptr<t_ViewNode> second;
    };
    /// Where a split box drag stands.
    struct t_SplitDrag {
        QPointer<ScrollBar> bar;
        int at = -1;
    };

    void PlaceNode(t_ViewNode& node, const QRect& area, std::vector<QRect>& lines);
    static t_ViewNode* FindLeaf(t_ViewNode* node, const xvo_CanvasView* view, t_ViewNode** parent);
    void ForgetView(const xvo_CanvasView* view);
    xvo_CanvasView* ViewOfBar(const ScrollBar* bar, bool& horizontal) const;
    void EndSplitDrag(ScrollBar* bar, int splitCode);
    void FitPaintToCanvas(bool grow, bool shrink);
    bool SetPaintAttr(std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<RavlinCanvas> i_window;
    std::unique_ptr<t_ViewNode> i_views;
    t_SplitDrag i_drag;
    int i_paintWidth = 0;
    int i_paintHeight = 0;
    bool i_autoShrink = true;
    bool i_autoExpand = true;
    bool i_xStyle = false;
    void* i_repaint = nullptr; // the application's procedures
    xv_canvas_resize_proc i_resize = nullptr;
};
