// The paint window of a canvas: the child window the application draws on through its Xlib drawable.
// It belongs to a view of the canvas; its rectangle is the paint size, moved by the view's scroll
// position; the canvas repaints it.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

class xvo_Canvas;
class xvo_CanvasView;

class RAVLIN_EXPORT xvo_PaintWindow : public xvo_Visual {
public:
    xvo_PaintWindow();
    ~xvo_PaintWindow() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_PaintWindow();

    xvo_CanvasView* View() const;
    xvo_Canvas* Canvas() const;
    /// The paint window of the view after this one's, or null.
    xvo_PaintWindow* NextPaintWindow() const;
    /// The part of the paint area that shows, in paint coordinates.
    const Rect& VisibleRect();

private:
    QPointer<VornWindow> i_window;
    Rect i_visible = {0, 0, 0, 0};
};
