/*
 * Keeps the scroll bar's value state and geometry: a position held within [MinValue, MaxValue],
 * page and step sizes, and the pixel layout of split boxes, arrows and thumb. Setters clamp or
 * swap their input and redraw only when something changed. Events fire only through the Do*
 * methods, which pass them to the window's event list; Initialize sets everything without firing
 * any. GetScrollMetrics turns the range and TumbPosition into lengths along the axis, and HitTest
 * and Oriented build on it so that painting and mouse handling share one layout for both
 * orientations.
 */
#include <VornType/scrollbar.h>

#include <Ondrel/s_eventlist.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/vorntypes_syscolor.h>

#include <algorithm>
#include <cstdint>
#include <utility>

VORNTYPES_DEFINE_WINDOW_METATYPE(ScrollBar, VornWindow)

namespace {

enum : int { ScrollBarColor = 0, SplitBox = 7 };

// Lets Scroll step past the int range in 64 bits and only then bring the value back into the bar's
// range.
int ClampTo(std::int64_t v, int low, int high) {
    return int(std::clamp<std::int64_t>(v, low, high));
}

} // namespace

ScrollBar::ScrollBar() = default;

ScrollBar::~ScrollBar() = default;

void ScrollBar::DoCreation(void* data) {
    VornWindow::DoCreation(data);
    i_horizontal = i_tracking = true;
    i_tumbTrack = i_ltSplit = i_rbSplit = i_splitDrag = false;
    i_position = i_tumbPosition = i_splitPosition = i_minValue = 0;
    i_maxValue = 1024;
    i_pageSize = i_pageStep = 256;
    i_lineStep = 8;
    i_hotPart = i_pressedPart = i_repeatTimer = 0;
    SetEraseBackground(false);
    SetColor(VornTypes_GetSysColor(ScrollBarColor));
    SetTextColor(QColor());
}

void ScrollBar::Destroy() {
    // Listeners hear of the end while the bar is still whole.
    DoDestroy();
    StopRepeat();
    VornWindow::Destroy();
}

void ScrollBar::DoPositionChanged() {
    if (Events()) Events()->Activate(this, SBE_PositionChanged, nullptr);
}

void ScrollBar::DoTumbTrack() {
    if (Events()) Events()->Activate(this, SBE_TumbTrack, nullptr);
}

void ScrollBar::DoScroll(int& code) {
    if (Events()) Events()->Activate(this, SBE_Scroll, &code);
}

void ScrollBar::DoSplit(int code) {
    // The code travels in the pointer parameter itself, cast to an integer-sized value, not in
    // memory it points to.
    if (Events()) Events()->Activate(this, SBE_Split, reinterpret_cast<void*>(std::intptr_t(code)));
}

void ScrollBar::DoStateChanged(int bits) {
    // The thumb and arrows follow the enabled state; the focus mark follows the focus.
    if (bits & (VWS_ActualEnabled | VWS_Focused)) Redraw();
    VornWindow::DoStateChanged(bits);
}

void ScrollBar::SetHorizontal(bool horizontal) {
    if (horizontal == i_horizontal) return;
    i_horizontal = horizontal;
    Redraw();
}

void ScrollBar::SetLTSplit(bool split) {
    if (split == i_ltSplit) return;
    i_ltSplit = split;
    Redraw();
}

void ScrollBar::SetRBSplit(bool split) {
    if (split == i_rbSplit) return;
    i_rbSplit = split;
    Redraw();
}

void ScrollBar::SetPosition(int position) {
    position = std::clamp(position, i_minValue, i_maxValue);
    if (position == i_position) return;
    i_position = position;
    // During a thumb drag the provisional TumbPosition is left alone, so the thumb keeps following
    // the pointer.
    if (!i_tumbTrack) i_tumbPosition = position;
    if (IsEnabled()) Redraw();
    DoPositionChanged();
}

void ScrollBar::SetMinValue(int value) {
    // With range [0, 1024] and Position 50, SetMinValue(2000) lowers the value to 1024, and
    // SetPosition then moves Position to 1024, redraws and fires the event.
    value = std::min(value, i_maxValue);
    if (value == i_minValue) return;
    i_minValue = value;
    if (i_position < value)
        SetPosition(value);
    else
        Redraw();
}

void ScrollBar::SetMaxValue(int value) {
    value = std::max(value, i_minValue);
    if (value == i_maxValue) return;
    i_maxValue = value;
    if (i_position > value)
        SetPosition(value);
    else
        Redraw();
}

void ScrollBar::SetPageSize(int size) {
    size = size > 0 ? size : 1;
    if (size == i_pageSize) return;
    i_pageSize = size;
    Redraw();
}

void ScrollBar::SetButtonColor(const QColor& color) {
    if (color == i_buttonColor) return;
    i_buttonColor = color;
    Redraw();
}

void ScrollBar::Initialize(int position, int min, int max, int pageSize) {
    if (max < min) std::swap(min, max);
    position = std::clamp(position, min, max);
    pageSize = pageSize > 0 ? pageSize : 1;
    if (position == i_position && min == i_minValue && max == i_maxValue && pageSize == i_pageSize) return;
    i_pageSize = pageSize;
    i_minValue = min;
    i_maxValue = max;
    i_position = position;
    if (!i_tumbTrack) i_tumbPosition = position;
    Redraw();
}

void ScrollBar::Scroll(int code) {
    DoScroll(code);
    // 64-bit so that a position near the int maximum plus a line step cannot overflow; e.g.
    // 2147483640 + 8 is clamped back to MaxValue.
    std::int64_t target = i_position;
    switch (code) {
    case SBS_First:
        target = i_minValue;
        break;
    case SBS_Last:
        target = i_maxValue;
        break;
    case SBS_LineBack:
        target -= i_lineStep;
        break;
    case SBS_LineForward:
        target += i_lineStep;
        break;
    case SBS_PageBack:
        target -= i_pageStep;
        break;
    case SBS_PageForward:
        target += i_pageStep;
        break;
    default:
        // An unknown code, including one a listener substituted, moves nothing and fires no
        // position event.
        return;
    }
    SetPosition(ClampTo(target, i_minValue, i_maxValue));
}

void ScrollBar::Assign(VornWindow* source) {
    VornWindow::Assign(source);
    auto* const bar = qobject_cast<ScrollBar*>(source);
    if (!bar) return;
    i_horizontal = bar->i_horizontal;
    i_tracking = bar->i_tracking;
    // TumbPosition takes the source's Position, not its TumbPosition, so a drag in progress on the
    // source is not copied.
    i_position = i_tumbPosition = bar->i_position;
    i_minValue = bar->i_minValue;
    i_maxValue = bar->i_maxValue;
    i_pageSize = bar->i_pageSize;
    i_pageStep = bar->i_pageStep;
    i_lineStep = bar->i_lineStep;
    i_buttonColor = bar->i_buttonColor;
    Redraw();
}

void ScrollBar::GetScrollMetrics(t_ScrollMetrics& m) {
    const int w = Width();
    const int h = Height();
    m.Length = i_horizontal ? w : h;
    m.Breadth = i_horizontal ? h : w;
    m.Start = 0;
    if (i_ltSplit) {
        m.Start = SplitBox;
        m.Length -= SplitBox;
    }
    if (i_rbSplit) m.Length -= SplitBox;
    // Too short for two square arrows plus a minimal track, the arrows share the length and no
    // thumb is shown. E.g. Length 40, Breadth 20: 40 < 45, so each arrow is 20 and TumbSize is 0.
    if (m.Length < 2 * m.Breadth + 5) {
        m.ButtonSize = m.Length / 2;
        m.TumbSize = 0;
        m.TumbStart = m.ButtonSize;
        return;
    }
    m.ButtonSize = m.Breadth;
    const std::int64_t track = m.Length - 2 * m.Breadth;
    const std::int64_t range = std::int64_t(i_maxValue) - i_minValue;
    std::int64_t offset = 0;
    if (range > 0) {
        // 64-bit products: a range near the int limits times a track length must not overflow.
        m.TumbSize = int(std::max<std::int64_t>(i_pageSize * track / (range + i_pageSize), 5));
        offset = (std::int64_t(i_tumbPosition) - i_minValue) * (track - m.TumbSize) / range;
    } else {
        // An empty range fills the whole track with the thumb.
        m.TumbSize = int(track);
    }
    m.TumbStart = m.ButtonSize + int(offset);
}

int ScrollBar::HitTest(int x, int y) {
    const int w = Width();
    const int h = Height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return x < -32 || x >= w + 32 || y < -32 || y >= h + 32 ? SBP_Far : SBP_Near;
    t_ScrollMetrics m;
    GetScrollMetrics(m);
    const int p = i_horizontal ? x : y;
    // Tests run from the ends inward: split boxes lie before Start and from Start + Length on,
    // arrows just inside them, and only then the track relative to TumbStart.
    if (p < m.Start) return SBP_SplitBefore;
    if (p < m.Start + m.ButtonSize) return SBP_FirstArrow;
    if (p >= m.Start + m.Length) return SBP_SplitAfter;
    if (p >= m.Start + m.Length - m.ButtonSize) return SBP_SecondArrow;
    if (m.TumbSize <= 0) return SBP_Track;
    if (p < m.Start + m.TumbStart) return SBP_PageBefore;
    if (p < m.Start + m.TumbStart + m.TumbSize) return SBP_Thumb;
    return SBP_PageAfter;
}

QRect ScrollBar::Oriented(int a, int b, int along, int across) const {
    // Vertical bars swap both coordinates and sizes, so callers describe every rectangle as if the
    // bar were horizontal.
    return i_horizontal ? QRect(a, b, along, across) : QRect(b, a, across, along);
}
