/*
 * Lays out the title strip along one side of the window, with its owned buttons at either end and
 * the grip in the space between. Mouse input goes to the button under the cursor or else to a drag
 * of the window. On a dockable window, a press arms a docking drag that is posted as a message
 * once the cursor travels. On any other window, the press moves the window from its start rect,
 * snapping to the edges of the parent or screen. Button rects are recomputed from the list
 * whenever needed, and a button is placed before it paints or gets hover focus.
 */
#include <VornType/s_qtshuttletitle.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/s_qtshuttlebutton.h>
#include <VornType/s_winmessage.h>
#include <VornType/shuttlewnd.h>
#include <VornType/vplat_screen.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>

ONDREL_DEFINE_METATYPE(VornTypes, s_QtShuttleTitle, s_QtShuttleControl)

namespace {
constexpr int SnapDistance = 5;

// Returns the shift that brings the start to 0 or the end to the last pixel when either is less
// than 5 pixels away, with the start checked first. Example: a left edge of -3 gives 3; with limit
// 1920, a right edge of 1917 gives 2.
int Snap(int start, int end, int limit) {
    if (std::abs(start) < SnapDistance) return -start;
    if (std::abs(end - (limit - 1)) < SnapDistance) return limit - 1 - end;
    return 0;
}
} // namespace

s_QtShuttleTitle::~s_QtShuttleTitle() = default;

void s_QtShuttleTitle::Destroy() {
    Clear();
    s_QtShuttleControl::Destroy();
}

void s_QtShuttleTitle::SetParent(ShuttleWnd* window) {
    s_QtShuttleControl::SetParent(window);
    for (s_QtShuttleButton* button : i_buttons)
        button->SetParent(window);
}

void s_QtShuttleTitle::Relayout() {
    // Size and position change the window's layout, so the whole window is updated rather than
    // this rect.
    if (Window()) Window()->Update();
}

void s_QtShuttleTitle::SetSize(int size) {
    size = std::max(size, 0);
    if (size == i_size) return;
    i_size = size;
    Relayout();
}

void s_QtShuttleTitle::SetPosition(int position) {
    if (position < 0 || position > 4 || position == i_position) return;
    i_position = position;
    Relayout();
}

void s_QtShuttleTitle::SetTextSpacing(int spacing) {
    i_textSpacing = std::max(spacing, 0);
    Update();
}

void s_QtShuttleTitle::SetButtonSpacing(int spacing) {
    i_buttonSpacing = std::max(spacing, 0);
    Update();
}

// Buttons.

void s_QtShuttleTitle::AddButton(s_QtShuttleButton* button) {
    // A button that already has a window is refused; an accepted button is owned by the title and
    // takes the title's window.
    if (!button || button->Window()) return;
    i_buttons.push_back(button);
    button->SetParent(Window());
    Update();
}

s_QtShuttleButton* s_QtShuttleTitle::Button(int index) const {
    return index >= 0 && index < ButtonCount() ? i_buttons[index] : nullptr;
}

int s_QtShuttleTitle::FindButton(s_QtShuttleButton* button) const {
    const auto it = std::find(i_buttons.begin(), i_buttons.end(), button);
    // Null gives -1 even if the list holds a null.
    return !button || it == i_buttons.end() ? -1 : int(it - i_buttons.begin());
}

void s_QtShuttleTitle::SetButton(int index, s_QtShuttleButton* button) {
    s_QtShuttleButton* const old = Button(index);
    if (!old || !button || button->Window() || old == button) return;
    // The current-button pointer is cleared before the old button is freed so it is not left
    // pointing at freed memory.
    if (i_currentButton == old) i_currentButton = nullptr;
    i_buttons[index] = button;
    button->SetParent(Window());
    old->Free();
    Update();
}

void s_QtShuttleTitle::DeleteButton(int index) {
    s_QtShuttleButton* const button = Button(index);
    if (!button) return;
    // Cleared before freeing for the same reason as in SetButton.
    if (i_currentButton == button) i_currentButton = nullptr;
    i_buttons.erase(i_buttons.begin() + index);
    button->Free();
    Update();
}

void s_QtShuttleTitle::RemoveButton(s_QtShuttleButton* button) {
    // An unknown or null button gives -1, which Button rejects, so nothing happens.
    DeleteButton(FindButton(button));
}

void s_QtShuttleTitle::SetButtonCount(int count) {
    // Deletes from the end so the indices still in use stay valid.
    while (ButtonCount() > std::max(count, 0))
        DeleteButton(ButtonCount() - 1);
}

void s_QtShuttleTitle::Clear() {
    SetButtonCount(0);
}

// Layout.

int s_QtShuttleTitle::Along(const s_QtShuttleButton* button) const {
    // The button's length along the title, which is its height when the title runs vertically.
    return Vertical() ? button->Height() : button->Width();
}

bool s_QtShuttleTitle::StartEnd(const s_QtShuttleButton* button) const {
    // A non-negative position puts a button at the start end: the left of a horizontal title, the
    // bottom of a vertical one. A negative position puts it at the other end. The absolute value
    // orders buttons outward from their end.
    return button->Position() >= 0;
}

bool s_QtShuttleTitle::CalculateTextRect(QRect& rect) {
    if (i_position == 0) return false;
    QRect r = Rect();
    // Each visible button takes its length plus one spacing off its end. Example: a horizontal
    // title from x 0 to 99 with two 12-wide buttons on the right and spacing 2 loses 28 and ends
    // at 71. A text spacing of 3 then leaves x 3 to 68.
    for (const s_QtShuttleButton* b : i_buttons) {
        if (!b->Visible()) continue;
        const int cut = Along(b) + i_buttonSpacing;
        if (Vertical())
            StartEnd(b) ? r.setBottom(r.bottom() - cut) : r.setTop(r.top() + cut);
        else
            StartEnd(b) ? r.setLeft(r.left() + cut) : r.setRight(r.right() - cut);
    }
    if (Vertical())
        r.adjust(0, i_textSpacing, 0, -i_textSpacing);
    else
        r.adjust(i_textSpacing, 0, -i_textSpacing, 0);
    rect = r;
    return !r.isEmpty();
}

bool s_QtShuttleTitle::CalculateButtonRect(int index, QRect& rect) {
    const s_QtShuttleButton* const button = Button(index);
    if (i_position == 0 || !button || !button->Visible()) return false;
    int offset = i_buttonSpacing;
    const int distance = std::abs(button->Position());
    // Each visible button at the same end that sits nearer to it (smaller absolute position, or
    // the same position and a lower index) pushes this one inward by its length plus the spacing.
    // The first button starts one spacing from the end. Example: spacing 2, two 12-wide buttons at
    // the left with positions 0 and 1: the second gets offset 2 + 12 + 2 = 16.
    for (int j = 0; j < ButtonCount(); ++j) {
        const s_QtShuttleButton* const other = i_buttons[j];
        if (j == index || !other->Visible() || StartEnd(other) != StartEnd(button)) continue;
        const int d = std::abs(other->Position());
        if (d < distance || (d == distance && j < index)) offset += Along(other) + i_buttonSpacing;
    }
    const QRect t = Rect();
    // Across the title, the button is no thicker than the title and is centred in it.
    const int across = std::min(Vertical() ? button->Width() : button->Height(), i_size);
    const int inset = (i_size - across) / 2;
    if (Vertical()) {
        const int y = StartEnd(button) ? t.bottom() - button->Height() - offset : t.top() + offset;
        rect = QRect(t.left() + inset, y, across, button->Height());
    } else {
        const int x = StartEnd(button) ? t.left() + offset : t.right() - button->Width() - offset;
        rect = QRect(x, t.top() + inset, button->Width(), across);
    }
    return true;
}

// Painting.

void s_QtShuttleTitle::DrawSelf(QPainter* painter, void* data) {
    if (!Window() || !painter || i_position == 0) return;
    painter->fillRect(Rect(), BackgroundColor());
    for (int i = 0; i < ButtonCount(); ++i) {
        QRect r;
        if (!CalculateButtonRect(i, r)) continue;
        // Each visible button is placed at its computed rect before drawing, so the buttons follow
        // changes in the title's size.
        i_buttons[i]->Place(r);
        i_buttons[i]->DrawSelf(painter, data);
    }
    QRect text;
    if (CalculateTextRect(text)) PaintGrip(painter, text);
}

void s_QtShuttleTitle::PaintGrip(QPainter* painter, const QRect& text) {
    const QColor light = Role(QPalette::Light), shadow = Role(QPalette::Shadow);
    const int x1 = text.left(), y1 = text.top(), x2 = text.right(), y2 = text.bottom();
    // The highlight shows when the window or one of its children has focus.
    const bool focus = Window()->Focused() || Window()->ChildFocus();
    // save and restore keep the pen change from reaching later painting.
    painter->save();
    if (Vertical()) {
        const int e = x1 + (x2 - x1 - 5) / 2;
        Draw3DRect(painter, QRect(QPoint(e, y1), QPoint(e + 2, y2)), light, shadow);
        Draw3DRect(painter, QRect(QPoint(e + 3, y1), QPoint(e + 5, y2)), light, shadow);
        if (focus) {
            painter->setPen(Role(QPalette::Highlight));
            painter->drawLine(e + 1, y1 + 1, e + 1, y2 - 1);
            painter->drawLine(e + 4, y1 + 1, e + 4, y2 - 2);
        }
    } else {
        // Two 3-pixel bevelled bars, 6 pixels in all, are centred across the grip and run its full
        // length. Example: a grip from y 0 to 13 gives d = 4, with bars on rows 4-6 and 7-9.
        const int d = y1 + (y2 - y1 - 5) / 2;
        Draw3DRect(painter, QRect(QPoint(x1, d), QPoint(x2, d + 2)), light, shadow);
        Draw3DRect(painter, QRect(QPoint(x1, d + 3), QPoint(x2, d + 5)), light, shadow);
        if (focus) {
            painter->setPen(Role(QPalette::Highlight));
            painter->drawLine(x1 + 1, d + 1, x2 - 1, d + 1);
            painter->drawLine(x1 + 1, d + 4, x2 - 1, d + 4);
        }
    }
    painter->restore();
}

void s_QtShuttleTitle::StateChanged(int flags) {
    for (s_QtShuttleButton* button : i_buttons)
        button->StateChanged(flags);
    // Buttons get every change; the title repaints only for focus changes, because the grip's
    // highlight depends on them.
    if (flags & (VWS_Focused | VWS_ChildFocus)) Update();
}

// Mouse.

bool s_QtShuttleTitle::CheckCurrentBtn(const QPoint& point) {
    // While a press is in progress the current button is kept, so it gets the release even after
    // the cursor leaves it.
    if (i_pressed) return false;
    s_QtShuttleButton* found = nullptr;
    for (int i = 0; i < ButtonCount() && !found; ++i) {
        QRect r;
        // The first button in list order whose rect contains the point wins.
        if (CalculateButtonRect(i, r) && r.contains(point)) found = i_buttons[i];
    }
    if (found == i_currentButton) return false;
    if (i_currentButton) i_currentButton->MouseFocus(false);
    i_currentButton = found;
    if (found) {
        QRect r;
        CalculateButtonRect(FindButton(found), r);
        // The new button is placed before it gets focus, so its rect matches the current layout.
        found->Place(r);
        found->MouseFocus(true);
    }
    return true;
}

QPoint s_QtShuttleTitle::Global(const t_MouseMsg& msg) const {
    return Window()->mapToGlobal(QPoint(msg.X, msg.Y));
}

void s_QtShuttleTitle::MouseFocus(bool focus) {
    s_QtShuttleControl::MouseFocus(focus);
    if (focus && Window()) Window()->setCursor(Qt::ArrowCursor);
    // Leaving the title drops the hover button unless a press is in progress.
    if (!focus && !i_pressed && i_currentButton) {
        i_currentButton->MouseFocus(false);
        i_currentButton = nullptr;
    }
}

void s_QtShuttleTitle::MouseMove(t_MouseMsg& msg) {
    if (!Window()) return;
    CheckCurrentBtn(QPoint(msg.X, msg.Y));
    // When a button is current, it takes the move and no drag happens.
    if (i_currentButton) {
        i_currentButton->MouseMove(msg);
        return;
    }
    const QPoint delta = Global(msg) - i_startCursor;
    // The docking drag starts once the cursor is more than one pixel from the press on either
    // axis. The flag is cleared first, so the message is posted once per press.
    if (i_dragPending && std::max(std::abs(delta.x()), std::abs(delta.y())) > 1) {
        i_dragPending = false;
        s_WinMessage::Post(Window(), SWM_StartDrag, 0, 0);
    } else if (i_moving) {
        MoveWindow(delta);
    }
}

void s_QtShuttleTitle::MouseButtonDown(t_MouseMsg& msg) {
    ShuttleWnd* const w = Window();
    if (!w) return;
    CheckCurrentBtn(QPoint(msg.X, msg.Y));
    // Any press counts as pressed until release, even one that starts nothing.
    i_pressed = true;
    if (i_currentButton) {
        i_currentButton->MouseButtonDown(msg);
        return;
    }
    // Only a left press on the grip of a window in state 0 starts a move or drag, and only when
    // none is running.
    if (msg.Button != VW_LeftButton || w->WindowState() != 0 || i_moving || i_dragPending) return;
    i_startCursor = Global(msg);
    i_startRect = w->NormalPosition();
    // A dockable window waits for the cursor to travel before a docking drag; other windows move
    // at once.
    if (w->Dockable())
        i_dragPending = true;
    else
        i_moving = true;
}

void s_QtShuttleTitle::MouseButtonUp(t_MouseMsg& msg) {
    if (i_currentButton) i_currentButton->MouseButtonUp(msg);
    // A release ends the press and any drag or move, whichever button is released.
    i_pressed = i_dragPending = i_moving = false;
}

void s_QtShuttleTitle::MouseDblClick(t_MouseMsg& msg) {
    CheckCurrentBtn(QPoint(msg.X, msg.Y));
    if (i_currentButton) i_currentButton->MouseDblClick(msg);
}

void s_QtShuttleTitle::MoveWindow(const QPoint& delta) {
    ShuttleWnd* const w = Window();
    // Each move starts from the rect saved at the press, so snaps do not build up. Bounds come
    // from the parent widget's size, or from the screen for a window without a parent.
    QRect r = i_startRect.translated(delta);
    const QSize area = w->parentWidget() ? w->parentWidget()->size() : vplat::ScreenSize();
    r.translate(Snap(r.left(), r.right(), area.width()), Snap(r.top(), r.bottom(), area.height()));
    w->SetNormalPosition(r);
}
