// The scroll bar under the mouse: arrow and page presses with auto-repeat, thumb and split-box drags.
#include <VornType/scrollbar.h>

#include <cstdint>

namespace {

// Milliseconds between repeated steps while an arrow or page area is held.
enum : int { RepeatInterval = 100 };

bool IsStepPart(int part) {
    return part == SBP_FirstArrow || part == SBP_SecondArrow || part == SBP_PageBefore ||
           part == SBP_PageAfter;
}

bool IsSplitPart(int part) {
    return part == SBP_SplitBefore || part == SBP_SplitAfter;
}

// The scroll code a pressed part repeats.
int StepCode(int part) {
    switch (part) {
    case SBP_FirstArrow:
        return SBS_LineBack;
    case SBP_SecondArrow:
        return SBS_LineForward;
    case SBP_PageBefore:
        return SBS_PageBack;
    default:
        return SBS_PageForward;
    }
}

} // namespace

void ScrollBar::StopRepeat() {
    // Timer id 0 means no repeat is running, which is also why DoTimer hands id 0 on to the base.
    if (i_repeatTimer == 0) return;
    KillTimer(i_repeatTimer);
    i_repeatTimer = 0;
}

void ScrollBar::MouseButtonDown(t_MouseMsg& msg) {
    if (IsEnabled() && msg.Button == VW_LeftButton) {
        i_pressedPart = HitTest(msg.X, msg.Y);
        if (IsStepPart(i_pressedPart)) {
            BeginUpdateWindow();
            // The first step happens at press time; the timer adds further steps every 100 ms
            // after that.
            Scroll(StepCode(i_pressedPart));
            if (i_repeatTimer == 0) i_repeatTimer = SetTimer(RepeatInterval);
            UpdateWindow();
            EndUpdateWindow();
        } else if (i_pressedPart == SBP_Thumb) {
            SetTumbTrack(true);
        } else if (IsSplitPart(i_pressedPart)) {
            SetSplitDrag(true);
        }
    }
    VornWindow::MouseButtonDown(msg);
}

void ScrollBar::DoTimer(int id) {
    if (id == 0 || id != i_repeatTimer) {
        VornWindow::DoTimer(id);
        return;
    }
    // Timer ticks carry no mouse position, so the live cursor is read and mapped to client
    // coordinates.
    const QPoint at = mapFromGlobal(GetCursorPos());
    const int part = HitTest(at.x(), at.y());
    // Away from the pressed part the stepping pauses (the timer keeps running), so it resumes when the
    // pointer returns; a page scroll stops so when the thumb reaches the pointer.
    if (part != i_pressedPart) return;
    if (IsStepPart(part))
        Scroll(StepCode(part));
    else
        StopRepeat();
}

void ScrollBar::MouseButtonUp(t_MouseMsg& msg) {
    // Ends whichever drag is active; each setter ignores a call that changes nothing, and ending a
    // thumb drag commits TumbPosition through SetPosition.
    SetTumbTrack(false);
    SetSplitDrag(false);
    // Read before the reset so that a released arrow or page area is repainted unpressed.
    const bool stepped = IsStepPart(i_pressedPart);
    i_pressedPart = 0;
    StopRepeat();
    if (stepped) Redraw();
    VornWindow::MouseButtonUp(msg);
}

int ScrollBar::DragValue(const t_MouseMsg& msg, int part) {
    const int c = i_horizontal ? MouseDownPoint().x() : MouseDownPoint().y();
    const int d = i_horizontal ? msg.X : msg.Y;
    // The thumb snaps back while the pointer is far from the bar, and follows again when it returns.
    if (c == d || i_minValue >= i_maxValue || part == SBP_Far) return i_position;
    t_ScrollMetrics m;
    GetScrollMetrics(m);
    const std::int64_t free = m.Length - 2 * m.ButtonSize - m.TumbSize;
    const std::int64_t range = std::int64_t(i_maxValue) - i_minValue;
    // free is the distance the thumb can travel and k its new offset in it: the offset at the
    // press plus the pointer's movement since. Example: range 0..1024, Position 512, free 135
    // gives offset 67; moving 10 px gives k 77, so the value is 1024*77/135 = 584.
    const std::int64_t k = d + (std::int64_t(i_position) - i_minValue) * free / range - c;
    if (k <= 0) return i_minValue;
    if (k >= free) return i_maxValue;
    return int(i_minValue + range * k / free);
}

void ScrollBar::MouseMove(t_MouseMsg& msg) {
    const int part = HitTest(msg.X, msg.Y);
    if (i_tumbTrack) {
        const int v = DragValue(msg, part);
        if (v != i_tumbPosition) {
            i_tumbPosition = v;
            DoTumbTrack();
            Redraw();
        }
    } else if (i_splitDrag) {
        // The raw pointer coordinate along the axis is reported, with no clamping to the bar.
        i_splitPosition = i_horizontal ? msg.X : msg.Y;
        DoSplit(i_pressedPart == SBP_SplitBefore ? SBSplit_Before : 0);
    } else if (part != i_hotPart) {
        const bool wasSplit = IsSplitPart(i_hotPart);
        i_hotPart = part;
        // The cursor changes only when crossing into or out of a split box, not between other
        // parts.
        if (wasSplit != IsSplitPart(part)) SetSplitCursor(IsSplitPart(part));
    }
    VornWindow::MouseMove(msg);
}

void ScrollBar::SetSplitCursor(bool split) {
    if (!split)
        setCursor(Qt::ArrowCursor);
    else
        setCursor(i_horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

int ScrollBar::AlongCursor() {
    const QPoint at = mapFromGlobal(GetCursorPos());
    return i_horizontal ? at.x() : at.y();
}

void ScrollBar::SetTumbTrack(bool on) {
    // Tracking off or a running split drag forces the request to false, which still ends and
    // commits a thumb drag already in progress.
    if (!i_tracking || i_splitDrag) on = false;
    if (on == i_tumbTrack) return;
    i_tumbTrack = on;
    // The dragged value becomes the real one.
    if (!on) SetPosition(i_tumbPosition);
}

void ScrollBar::SetSplitDrag(bool on) {
    if (i_tumbTrack) on = false;
    if (on == i_splitDrag) return;
    i_splitDrag = on;
    // Refreshed from the live cursor at both start and end, so listeners see the final coordinate
    // with the End code.
    i_splitPosition = AlongCursor();
    const int base = i_pressedPart == SBP_SplitBefore ? SBSplit_Before : 0;
    if (on) {
        SetSplitCursor(true);
        DoSplit(base | SBSplit_Start);
        return;
    }
    const QPoint at = mapFromGlobal(GetCursorPos());
    // After the drag the split cursor stays only if the pointer still rests on a split box.
    SetSplitCursor(IsSplitPart(HitTest(at.x(), at.y())));
    DoSplit(base | SBSplit_End);
}
