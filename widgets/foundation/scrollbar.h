// The library's own scroll bar: two arrow buttons, a track with a proportional thumb, and optional
// split boxes at either end that the user drags to split a view.
#pragma once

#include <VornType/vornwindow.h>

/// Event codes of a ScrollBar, after those of VornWindow.
enum : int {
    SBE_PositionChanged = 257, ///< Position changed; no parameter
    SBE_TumbTrack = 258,       ///< TumbPosition changed during a thumb drag; no parameter
    SBE_Scroll = 259,          ///< a scroll is about to be applied; parameter: int* to the scroll code
    SBE_Split = 260,           ///< a split-box drag; parameter: the split code as an integer
};

/// Parts answered by HitTest (also the values of the pressed and hot part).
enum : int {
    SBP_Far = -1,        ///< outside the window by more than 32 pixels
    SBP_Near = 0,        ///< outside the window, but within 32 pixels
    SBP_Track = 1,       ///< the track while no thumb is shown
    SBP_FirstArrow = 2,  ///< left or top arrow
    SBP_SecondArrow = 3, ///< right or bottom arrow
    SBP_Thumb = 4,
    SBP_PageBefore = 5,
    SBP_PageAfter = 6,
    SBP_SplitBefore = 7,
    SBP_SplitAfter = 8,
};

/// Scroll codes of Scroll; any other code moves nothing.
enum : int {
    SBS_First = 1,
    SBS_Last = 2,
    SBS_LineBack = 3,
    SBS_LineForward = 4,
    SBS_PageBack = 5,
    SBS_PageForward = 6,
};

/// Split codes of SBE_Split: the drag starts (1), moves (neither 1 nor 2) or ends (2); 4 is added when
/// it began on the split box before the first arrow.
enum : int { SBSplit_Start = 1, SBSplit_End = 2, SBSplit_Before = 4 };

/// Position always lies within [MinValue, MaxValue]. Arrow and page presses repeat every 100 ms while
/// the button is held over the pressed part; the thumb drags a provisional TumbPosition that becomes the
/// Position on release. Positions are computed with 64-bit intermediates, so any int range is exact.
class VORNTYPE_EXPORT ScrollBar : public VornWindow {
    Q_OBJECT

public:
    /// Lengths along the bar's axis, in pixels.
    struct t_ScrollMetrics {
        int Start = 0;      ///< where the first arrow begins: 7 after a split box, else 0
        int Length = 0;     ///< arrows and track
        int Breadth = 0;    ///< the size across the axis
        int ButtonSize = 0; ///< length of each arrow
        int TumbSize = 0;   ///< 0 when no thumb is shown
        int TumbStart = 0;  ///< offset of the thumb from Start
    };

    ScrollBar();
    ~ScrollBar() override;

    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_ScrollBar();

protected:
    void DoCreation(void* data) override;
    void DoStateChanged(int bits) override;
    void DoTimer(int id) override;
    /// Fires SBE_PositionChanged.
    virtual void DoPositionChanged();
    /// Fires SBE_TumbTrack.
    virtual void DoTumbTrack();
    /// Fires SBE_Scroll; a listener may change the code, and the changed code is applied.
    virtual void DoScroll(int& code);
    /// Fires SBE_Split with the code.
    virtual void DoSplit(int code);

public:
    void Assign(VornWindow* source) override;
    void MouseMove(t_MouseMsg& msg) override;
    void MouseButtonDown(t_MouseMsg& msg) override;
    void MouseButtonUp(t_MouseMsg& msg) override;
    void Paint(QPainter* painter) override;

    bool Horizontal() const { return i_horizontal; }
    void SetHorizontal(bool horizontal);
    /// Whether the thumb may be dragged at all.
    bool Tracking() const { return i_tracking; }
    void SetTracking(bool tracking) { i_tracking = tracking; }
    bool LTSplit() const { return i_ltSplit; }
    void SetLTSplit(bool split);
    bool RBSplit() const { return i_rbSplit; }
    void SetRBSplit(bool split);
    bool TumbTrack() const { return i_tumbTrack; }
    bool SplitDrag() const { return i_splitDrag; }
    int Position() const { return i_position; }
    /// Clamped to the range; fires SBE_PositionChanged once when the value changes.
    void SetPosition(int position);
    int TumbPosition() const { return i_tumbPosition; }
    int SplitPosition() const { return i_splitPosition; }
    int MinValue() const { return i_minValue; }
    /// A minimum above MaxValue is lowered to it; Position follows when it falls below.
    void SetMinValue(int value);
    int MaxValue() const { return i_maxValue; }
    /// A maximum below MinValue is raised to it; Position follows when it lies above.
    void SetMaxValue(int value);
    int PageSize() const { return i_pageSize; }
    /// 0 or less becomes 1.
    void SetPageSize(int size);
    int PageStep() const { return i_pageStep; }
    /// 0 or less becomes 1.
    void SetPageStep(int step) { i_pageStep = step > 0 ? step : 1; }
    int LineStep() const { return i_lineStep; }
    /// 0 or less becomes 1.
    void SetLineStep(int step) { i_lineStep = step > 0 ? step : 1; }
    const QColor& ButtonColor() const { return i_buttonColor; }
    void SetButtonColor(const QColor& color);
    /// Sets the bar from a container's state without firing any event: an inverted range is swapped,
    /// the position clamped into it and a page size of 0 or less becomes 1.
    void Initialize(int position, int min, int max, int pageSize);
    /// Asks SBE_Scroll, then moves by the (possibly changed) scroll code.
    void Scroll(int code);
    /// The part under a point in client coordinates.
    int HitTest(int x, int y);

    /// One arrow button with the painter's pen as arrow colour and its brush as face colour; `type` is
    /// the arrow direction (1 left, 2 right, 3 up, 4 down), plus 16 for the engraved disabled look.
    static void DrawButton(QPainter* p, int x, int y, int w, int h, int type, bool down);

protected:
    void GetScrollMetrics(t_ScrollMetrics& metrics);
    void SetTumbTrack(bool on);
    void SetSplitDrag(bool on);

private:
    void Redraw() { UpdateWindow(); }
    void StopRepeat();
    int DragValue(const t_MouseMsg& msg, int part);
    int AlongCursor();
    void SetSplitCursor(bool split);
    void PaintTrack(QPainter* p, const t_ScrollMetrics& m, const QColor& track, const QColor& face);
    void PaintArrows(QPainter* p, const t_ScrollMetrics& m, const QColor& arrow, const QColor& face);
    void PaintSplitBoxes(QPainter* p, const t_ScrollMetrics& m, const QColor& face);
    static void PaintRaised(QPainter* p, const QRect& r);
    /// A rectangle given along (a) and across (b) the axis, in client coordinates.
    QRect Oriented(int a, int b, int along, int across) const;

    bool i_horizontal = true;
    bool i_tracking = true;
    bool i_tumbTrack = false;
    bool i_ltSplit = false;
    bool i_rbSplit = false;
    bool i_splitDrag = false;
    int i_position = 0;
    int i_tumbPosition = 0;
    int i_splitPosition = 0;
    int i_minValue = 0;
    int i_maxValue = 1024;
    int i_pageSize = 256;
    int i_pageStep = 256;
    int i_lineStep = 8;
    int i_hotPart = 0;
    int i_pressedPart = 0;
    int i_repeatTimer = 0;
    QColor i_buttonColor;
};
