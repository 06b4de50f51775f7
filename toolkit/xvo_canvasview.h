// A view of a canvas: a window showing part of the canvas's paint area through its own paint window,
// scrolled by its own scroll bars. A canvas starts with one view; splitting makes more.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

class ScrollBar;
class XCanvasView;
class xvo_Canvas;
class xvo_PaintWindow;

class RAVLIN_EXPORT xvo_CanvasView : public xvo_Visual {
public:
    xvo_CanvasView();
    ~xvo_CanvasView() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_CanvasView();

    xvo_Canvas* Canvas() const;
    xvo_PaintWindow* PaintWindow() const;
    XCanvasView* ViewWindow() const;
    /// The part of the view the paint window shows in: the view less its scroll bars.
    QSize Shown() const;
    /// The scroll position along that direction (0 without a bar).
    int Position(bool horizontal) const;
    void SetPositions(int x, int y);
    /// Takes the canvas's scroll bars (the first view shows the scroll bar objects' own bars, the others
    /// bars of their own), places them, fits their ranges to the paint size and scrolls.
    void Arrange();
    /// Moves the paint window to the scroll positions, keeping the paint size.
    void Scrolled();

private:
    QPointer<XCanvasView> i_window;
};
