// A canvas: a window showing a paint window of its own paint size, which the application draws on with
// Xlib calls from its repaint procedure.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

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
    xvo_PaintWindow* PaintWindow() const;
    int PaintWidth() const { return i_paintWidth; }
    int PaintHeight() const { return i_paintHeight; }
    /// Negative sizes become 0; the paint window follows.
    void SetPaintSize(int width, int height);
    /// The attached scroll bar of that direction, or null.
    xvo_Scrollbar* Scrollbar(bool horizontal) const;
    /// Puts the scroll bars along the right and bottom edges and fits their ranges to the paint size.
    void PlaceScrollbars();
    /// Moves the paint window to the scroll positions.
    void Scrolled();

private:
    void FitPaintToCanvas(bool grow, bool shrink);
    bool SetPaintAttr(std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<VornWindow> i_window;
    int i_paintWidth = 0;
    int i_paintHeight = 0;
    bool i_autoShrink = true;
    bool i_autoExpand = true;
    bool i_xStyle = false;
    void* i_repaint = nullptr; // the application's procedures
    xv_canvas_resize_proc i_resize = nullptr;
};
