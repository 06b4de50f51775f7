// The window of a canvas view: a clip window that holds the paint window, and a scroll bar along the
// right and the bottom edge while the canvas has one of that direction. The clip window never reaches
// under the bars, so the application's drawing cannot cover them.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <VornType/vornwindow.h>

#include <QPointer>
#include <QSize>

#include <functional>

class ScrollBar;

class RAVLIN_EXPORT XCanvasView : public VornWindow {
public:
    XCanvasView();
    ~XCanvasView() override;

    /// The parent window of the paint window, made on first use.
    VornWindow* ClipWindow();
    /// The bar of that direction, or null.
    ScrollBar* Bar(bool horizontal) const;
    /// Shows a scroll bar object's bar in this view (null: forgets the adopted one, which stays its
    /// object's). An own bar of that direction is freed.
    void AdoptBar(bool horizontal, ScrollBar* bar);
    /// Makes the view's own bar of that direction, or frees it; split boxes as `like` has them.
    void SetOwnBar(bool horizontal, const ScrollBar* like);
    /// The client size less the bars: the part of the paint window that can show.
    QSize Shown();
    /// Puts the bars along the edges and the clip window in the rest.
    void PlaceChildren();

    /// An own bar moved (SBE_PositionChanged) or its split box is dragged (SBE_Split, with the code).
    std::function<void(ScrollBar* bar, int event, int splitCode)> onBarEvent;

private:
    QPointer<VornWindow> i_clip;
    QPointer<ScrollBar> i_bars[2]; // vertical, horizontal
    bool i_own[2] = {false, false};
};
