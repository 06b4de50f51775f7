// The frame of a shuttle window: a bevelled band that resizes a floating window by its edges and
// corners, and a docked one by moving the split of its dock tree.
#pragma once

#include <VornType/s_qtshuttlecontrol.h>

/// Frame elements, clockwise from the top band's left corner zone: 1-3 top, 4-6 right, 7-9 bottom,
/// 10-12 left; the middle one of each band (2, 5, 8, 11) is the straight edge, 0 is off the frame.
class VORNTYPE_EXPORT s_QtShuttleFrame : public s_QtShuttleControl {
public:
    ~s_QtShuttleFrame() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_s_QtShuttleFrame();

    void DrawSelf(QPainter* painter, void* data) override;
    void MouseFocus(bool focus) override;
    void MouseMove(t_MouseMsg& msg) override;
    void MouseButtonDown(t_MouseMsg& msg) override;
    void MouseButtonUp(t_MouseMsg& msg) override;

    int Width() const { return i_width; }
    /// Negative becomes 0; re-lays out the window.
    void SetWidth(int width);
    int Style() const { return i_style; }
    /// 0 flat, 1 raised bevel, 2 bevel with corner marks.
    void SetStyle(int style);
    int CornerSize() const { return i_cornerSize; }
    void SetCornerSize(int size);
    bool CanResize() const { return i_canResize; }
    void SetCanResize(bool canResize) { i_canResize = canResize; }
    QColor SenseColor() const { return i_senseColor; }
    void SetSenseColor(const QColor& color);
    int TrackedElement() const { return i_tracked; }
    /// The element under the client point (0-12).
    int GetFrameElementByPoint(int x, int y) const;

private:
    void SetCursorFor(int element);
    void ResizeFloating(const QPoint& delta);
    void MoveDockedEdge(const t_MouseMsg& msg);
    void PaintRaised(QPainter* painter, const QRect& inner);
    void PaintMarked(QPainter* painter, const QRect& inner);
    void PaintMarks(QPainter* painter, QRect rect);

    int i_width = 2;
    int i_style = 1;
    int i_cornerSize = 15;
    bool i_canResize = true;
    int i_tracked = -1;
    QPoint i_startCursor;
    QRect i_startRect;
    QColor i_senseColor;
};
