// Qt events become the window's message records and reach its handlers.
#include <VornType/vornwindow.h>

#include "vornwindow_p.h"
#include <VornType/s_vwmessage.h>

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Virtual-key codes of the special keys, indexed by the older key number minus 0x1000; 0 = none.
constexpr unsigned char virtualKeys[0x48] = {
    0x1B, 0x09, 0x00, 0x08, 0x0D, 0x0D, 0x2D, 0x2E, 0x13, 0x2A, 0,    0,    0,    0,    0,    0,    // 0x1000
    0x24, 0x23, 0x25, 0x26, 0x27, 0x28, 0x21, 0x22, 0,    0,    0,    0,    0,    0,    0,    0,    // 0x1010
    0x10, 0x11, 0x00, 0x12, 0x00, 0x90, 0x91, 0,    0,    0,    0,    0,    0,    0,    0,    0,    // 0x1020
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, // 0x1030
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,                                                 // 0x1040
};

// Qt marks non-character keys with this bit; VirtualKey shifts such codes into the older 0x1000
// range to index the table, e.g. Qt::Key_Escape (0x01000000) gives 0x1000, index 0, and any code
// past 0x1047 gives 0.
constexpr int qtSpecialKey = 0x01000000;

// Only left, right and middle map; any other button gives 0, as a move does.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return VW_LeftButton;
    case Qt::RightButton:
        return VW_RightButton;
    case Qt::MiddleButton:
        return VW_MiddleButton;
    default:
        return 0;
    }
}

int StateBits(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    return (buttons & Qt::LeftButton ? VW_LeftButton : 0) | (buttons & Qt::RightButton ? VW_RightButton : 0) |
           (buttons & Qt::MiddleButton ? VW_MiddleButton : 0) |
           (modifiers & Qt::ShiftModifier ? VW_Shift : 0) |
           (modifiers & Qt::ControlModifier ? VW_Control : 0) | (modifiers & Qt::AltModifier ? VW_Alt : 0);
}

int VirtualKey(int qtKey) {
    const int older = qtKey - qtSpecialKey + 0x1000;
    return older >= 0x1000 && older < 0x1048 ? virtualKeys[older - 0x1000] : 0;
}

// Codes follow t_DragMsg::Action; any action other than copy, link or move, such as
// Qt::IgnoreAction, gives 3.
int DropActionCode(Qt::DropAction action) {
    switch (action) {
    case Qt::CopyAction:
        return 0;
    case Qt::LinkAction:
        return 1;
    case Qt::MoveAction:
        return 2;
    default:
        return 3;
    }
}

// Drop, and any other type, gives 3; a leave (2) never comes here, since OnDragLeave sets its kind
// directly.
int DragKind(QEvent::Type type) {
    switch (type) {
    case QEvent::DragEnter:
        return 0;
    case QEvent::DragMove:
        return 1;
    default:
        return 3;
    }
}

} // namespace

void VornWindow::TranslateQtMouseEvent(QMouseEvent* event, t_MouseMsg& msg) {
    if (!event) return;
    const QPoint position = event->position().toPoint();
    msg.X = position.x();
    msg.Y = position.y();
    msg.Button = ButtonCode(event->button());
    // The state before the event: the button of a press or release is not part of it.
    msg.State = StateBits(event->buttons() ^ event->button(), event->modifiers());
}

void VornWindow::TranslateQtKeyEvent(QKeyEvent* event, t_KeyMsg& msg) {
    if (!event) return;
    const QByteArray text = event->text().toLatin1();
    // The character is the first Latin-1 byte of the text, 0 without text; a special key reports
    // its virtual key and any other key the character itself, so typing 'a' gives 0x61.
    const unsigned character = text.isEmpty() ? 0 : static_cast<unsigned char>(text[0]);
    msg.Key = event->key() & qtSpecialKey ? VirtualKey(event->key()) : int(character);
    const bool release = event->type() == QEvent::KeyRelease;
    // Packs the repeat count, the character and, on release, 0xC0000000; e.g. releasing 'a' once
    // gives 0xC0610001.
    msg.KeyData = int((unsigned(event->count()) & 0xFFFF) | (character << 16) | (release ? 0xC0000000u : 0));
    msg.State = StateBits(QGuiApplication::mouseButtons(), event->modifiers());
    // Ignore starts from Qt's accepted flag, and OnKey writes the handler's answer back to the
    // event.
    msg.Ignore = event->isAccepted() ? 0 : 1;
}

void VornWindow::TranslateQtDragEvent(QDropEvent* event, t_DragMsg& msg) {
    if (!event) return;
    const QPoint position = event->position().toPoint();
    msg.Kind = DragKind(event->type());
    msg.X = position.x();
    msg.Y = position.y();
    msg.Reserved = 0;
    msg.Action = DropActionCode(event->dropAction());
    msg.Accepted = event->isAccepted();
    // Source is null unless the drag came from a VornWindow; Event lets the handler reach the Qt
    // event itself.
    msg.Source = qobject_cast<VornWindow*>(event->source());
    msg.Event = event;
}

bool VornWindow::event(QEvent* event) {
    if (!event) return true;
    // The delivery event type is handed to the message queue; every other event goes to
    // DispatchQtEvent.
    if (event->type() == VornWindow_DeliveryEvent) {
        s_VWMessage::EventArrived(this);
        return true;
    }
    return DispatchQtEvent(event);
}

bool VornWindow::DispatchQtEvent(QEvent* event) {
    // Mouse and drag events always count as handled and key events as the handler decides; the
    // rest go to QWidget::event, which in turn calls enterEvent, leaveEvent and timerEvent.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        OnMousePress(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        OnMouseRelease(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        OnMouseDblClick(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        OnMouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::KeyPress:
        return OnKey(static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease:
        return OnKey(static_cast<QKeyEvent*>(event), false);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        OnDrag(static_cast<QDropEvent*>(event));
        return true;
    case QEvent::DragLeave:
        OnDragLeave();
        return true;
    default:
        return QWidget::event(event);
    }
}

void VornWindow::OnMousePress(QMouseEvent* event) {
    // The press raises the top window and takes focus before MouseButtonDown runs.
    TopWindow()->raise();
    SetFocused(true);
    t_MouseMsg msg;
    TranslateQtMouseEvent(event, msg);
    // A second button cancels a drag the first one might have started.
    i_dragButton = i_dragButton == 0 ? msg.Button : 0;
    // The press point anchors the drag threshold; release resets it to (-1,-1).
    i_mouseDownPoint = QPoint(msg.X, msg.Y);
    MouseButtonDown(msg);
}

void VornWindow::OnMouseRelease(QMouseEvent* event) {
    i_dragButton = 0;
    t_MouseMsg msg;
    TranslateQtMouseEvent(event, msg);
    MouseButtonUp(msg);
    i_mouseDownPoint = QPoint(-1, -1);
}

void VornWindow::OnMouseDblClick(QMouseEvent* event) {
    i_dragButton = 0;
    t_MouseMsg msg;
    TranslateQtMouseEvent(event, msg);
    MouseDblClick(msg);
}

void VornWindow::OnMouseMove(QMouseEvent* event) {
    t_MouseMsg msg;
    TranslateQtMouseEvent(event, msg);
    const bool inside = msg.X >= 0 && msg.X < Width() && msg.Y >= 0 && msg.Y < Height();
    // The global mouse window is recomputed when the pointer crosses the client edge or when this
    // window's flag disagrees with the global record.
    if (inside != i_mouseIn || i_mouseIn != (vornWindowGlobals.mouseWindow == this))
        i_UpdateGlobalMouseWindow();
    MouseMove(msg);
    CheckDragStart(msg);
}

void VornWindow::CheckDragStart(const t_MouseMsg& msg) {
    if (!i_canDrag || i_dragButton == 0) return;
    const int distance =
        std::max(std::abs(msg.X - i_mouseDownPoint.x()), std::abs(msg.Y - i_mouseDownPoint.y()));
    // Distance is the larger axis offset; a press at (10,10) and a move to (12,13) give 3, enough
    // to start a drag reported at the press point with the press button.
    if (distance < 3) return;
    t_MouseMsg start = msg;
    start.X = i_mouseDownPoint.x();
    start.Y = i_mouseDownPoint.y();
    start.Button = i_dragButton;
    i_dragButton = 0; // one drag per press
    StartDrag(start);
}

bool VornWindow::OnKey(QKeyEvent* event, bool press) {
    t_KeyMsg msg;
    TranslateQtKeyEvent(event, msg);
    if (press)
        KeyDown(msg);
    else
        KeyUp(msg);
    // An ignored key goes on to the parent widget.
    event->setAccepted(msg.Ignore == 0);
    return msg.Ignore == 0;
}

void VornWindow::OnDrag(QDropEvent* event) {
    // Without i_dropSite the event is ignored, so Qt refuses the drop here.
    if (!i_dropSite) {
        event->ignore();
        return;
    }
    t_DragMsg msg;
    TranslateQtDragEvent(event, msg);
    DragOver(msg);
    // A drop's handler answer is not written back; for enter and move, Action 3 leaves Qt's drop
    // action as it was.
    if (event->type() == QEvent::Drop) return;
    static constexpr Qt::DropAction actions[] = {Qt::CopyAction, Qt::LinkAction, Qt::MoveAction};
    if (msg.Action >= 0 && msg.Action <= 2) event->setDropAction(actions[msg.Action]);
    event->setAccepted(msg.Accepted);
}

void VornWindow::OnDragLeave() {
    if (!i_dropSite) return;
    t_DragMsg msg;
    // A leave carries only Kind 2; coordinates stay 0 and Event stays null.
    msg.Kind = 2;
    DragOver(msg);
}

void VornWindow::SetMouseIn(bool in) {
    if (in == i_mouseIn) return;
    i_mouseIn = in;
    StateChanged(VWS_MouseIn);
}

bool VornWindow::i_UpdateGlobalMouseWindow() {
    // The window under the cursor becomes the global mouse window; the old one loses the mouse
    // before the new one gains it, and false means nothing changed.
    VornWindow* const now = GetWindowByPoint(GetCursorPos());
    VornWindow* const old = vornWindowGlobals.mouseWindow;
    if (now == old) return false;
    vornWindowGlobals.mouseWindow = now;
    if (old) old->SetMouseIn(false);
    if (now) now->SetMouseIn(true);
    return true;
}

void VornWindow::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // Entering recomputes only when neither this window's flag nor the global record already names
    // it.
    if (!i_mouseIn && vornWindowGlobals.mouseWindow != this) i_UpdateGlobalMouseWindow();
}

void VornWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (i_mouseIn && vornWindowGlobals.mouseWindow == this) i_UpdateGlobalMouseWindow();
}

// Every timer started by SetTimer reaches DoTimer with its id; SetTimer returns 0 for ms <= 0 and
// KillTimer ignores ids <= 0, so 0 means no timer.
void VornWindow::timerEvent(QTimerEvent* event) {
    DoTimer(event->timerId());
}

int VornWindow::SetTimer(int ms) {
    return ms > 0 ? startTimer(ms) : 0;
}

void VornWindow::KillTimer(int id) {
    if (id > 0) killTimer(id);
}
