/*
 * Turns two kinds of widget traffic into inputevent records: messages of a hooked VornWindow
 * through ConvertWindowMessage, and Qt events of an intercepted widget through
 * ConvertControlEvent. Both start from a cleared record, put events without a position of their
 * own at the cursor, pick an id, and derive the action from it with ActionOf. The Qt path first
 * maps the event type to a message number with MessageOf, lets ControlMessage fill flags, state
 * and position, and then lets ControlId name the id. Key codes in the low byte of flags come from
 * KeyCodeOf.
 */
#include "xv_eventconvert_p.h"

#include <VornType/vornwindow.h>

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdint>
#include <cstring>

namespace {

// Virtual-key numbers by the low byte of a special key (Qt 6 code minus 0x01000000, 0x00 to 0x47).
constexpr unsigned char specialKeys[0x30] = {
    27, 9,  0,  8,  13, 13, 45, 46, 19, 42, 0, 0, 0, 0, 0, 0, // Escape .. SysReq, then unused
    36, 35, 37, 38, 39, 40, 33, 34, 0,  0,  0, 0, 0, 0, 0, 0, // Home, End, arrows, PageUp, PageDown
    16, 17, 0,  18, 0,  144, 145, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // Shift, Control, Meta, Alt, NumLock, ScrollLock
};

// Events that carry no position of their own take the cursor's, mapped into the widget.
void PlaceAtCursor(QWidget* widget, inputevent& event) {
    const QPoint at = widget ? widget->mapFromGlobal(QCursor::pos()) : QPoint();
    event.x = at.x();
    event.y = at.y();
}

// Messages in this range carry a pointer position, so ConvertControlEvent does not overwrite it
// with the cursor's.
bool IsMouseMessage(int message) {
    return message >= 512 && message <= 520;
}

// A button other than the three named ones counts as motion: drag when any button bit is held in
// the state, otherwise move.
unsigned int MouseId(int button, unsigned int state) {
    switch (button) {
    case VW_LeftButton: return MS_LEFT;
    case VW_RightButton: return MS_RIGHT;
    case VW_MiddleButton: return MS_MIDDLE;
    default: return state & (EVENT_STATE_LEFT | EVENT_STATE_RIGHT | EVENT_STATE_MIDDLE) ? LOC_DRAG : LOC_MOVE;
    }
}

// Bits are tested in a fixed order and only the first one set decides, so a change of both size
// and position gives WIN_RESIZE alone.
unsigned int StateChangeId(VornWindow* window, int bits) {
    if (bits & VWS_Size) return WIN_RESIZE;
    if (bits & VWS_Position) return WIN_MOVE;
    if (bits & VWS_Focused) return window->Focused() ? KBD_USE : KBD_DONE;
    if (bits & VWS_Visible) return window->Visible() ? WIN_MAP_NOTIFY : WIN_UNMAP_NOTIFY;
    if (bits & VWS_MouseIn) return window->MouseIn() ? LOC_WINENTER : LOC_WINEXIT;
    return 0;
}

unsigned int WindowMessageId(VornWindow* window, int code, void* data, inputevent& event) {
    switch (code) {
    case VWE_MouseMove:
    case VWE_MouseButtonUp:
    case VWE_MouseButtonDown: {
        const t_MouseMsg& msg = *static_cast<t_MouseMsg*>(data);
        event.flags |= code == VWE_MouseButtonUp ? EVENT_FLAG_UP : code == VWE_MouseButtonDown ? EVENT_FLAG_DOWN : 0;
        event.state = unsigned(msg.State);
        // The message knows where the pointer was; the cursor may have moved on since.
        event.x = msg.X;
        event.y = msg.Y;
        return MouseId(msg.Button, event.state);
    }
    case VWE_KeyDown:
    case VWE_KeyUp: {
        const t_KeyMsg& msg = *static_cast<t_KeyMsg*>(data);
        // The key's low byte shares the flags word with the up or down bit, and event_is_ascii
        // reads it back from there.
        event.flags |= (code == VWE_KeyUp ? EVENT_FLAG_UP : EVENT_FLAG_DOWN) | (unsigned(msg.Key) & 0xFF);
        event.state = unsigned(msg.State);
        return KBD_KEY;
    }
    case VWE_StateChanged: return StateChangeId(window, int(reinterpret_cast<std::intptr_t>(data)));
    case VWE_Paint: return WIN_REPAINT;
    // A close counts as an unmap only when data is non-null; otherwise it is no event.
    case VWE_Close: return data ? WIN_UNMAP_NOTIFY : 0;
    default: return 0;
    }
}

// Qt's event types 0 to 81 as the older window-message numbers; 0 for the types that are no event.
int MessageOf(int type) {
    switch (type) {
    case 1: return 275;
    case 2: return 513;
    case 3: return 514;
    case 4: return 515;
    case 5: return 512;
    case 6: return 256;
    case 7: return 257;
    case 8: return 7;
    case 9: return 8;
    case 10: return 1025;
    case 11: return 1026;
    case 12: return 15;
    case 13: return 3;
    case 14: return 5;
    case 15: return 1;
    case 16: return 2;
    case 17:
    case 18: return 24;
    case 19: return 16;
    case 20: return 18;
    case 24:
    case 25: return 6;
    case 31: return 522;
    default: return 0;
    }
}

unsigned int QtState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned int state = 0;
    if (buttons & Qt::LeftButton) state |= EVENT_STATE_LEFT;
    if (buttons & Qt::RightButton) state |= EVENT_STATE_RIGHT;
    if (buttons & Qt::MiddleButton) state |= EVENT_STATE_MIDDLE;
    if (modifiers & Qt::ShiftModifier) state |= EVENT_STATE_SHIFT;
    if (modifiers & Qt::ControlModifier) state |= EVENT_STATE_CTRL;
    if (modifiers & Qt::AltModifier) state |= EVENT_STATE_META;
    return state;
}

// Press and release: the button turns the number into its left, right or middle form; 0 for others.
int MouseButtonMessage(QMouseEvent* mouse, int message, inputevent& event) {
    event.flags |= message == 513 ? EVENT_FLAG_DOWN : EVENT_FLAG_UP;
    // The state is the one before the event: the button that changed is toggled back.
    event.state = QtState(mouse->buttons() ^ mouse->button(), mouse->modifiers());
    event.x = int(mouse->position().x());
    event.y = int(mouse->position().y());
    switch (mouse->button()) {
    case Qt::LeftButton: return message;
    // Right and middle sit 3 and 6 above the left number, so 513 becomes 516 or 519, which
    // ControlId maps to MS_RIGHT and MS_MIDDLE.
    case Qt::RightButton: return message + 3;
    case Qt::MiddleButton: return message + 6;
    default: return 0;
    }
}

int ControlMessage(QEvent* qtEvent, int message, inputevent& event) {
    switch (message) {
    case 512: {
        auto* mouse = static_cast<QMouseEvent*>(qtEvent);
        event.state = QtState(mouse->buttons(), mouse->modifiers());
        event.x = int(mouse->position().x());
        event.y = int(mouse->position().y());
        return message;
    }
    case 513:
    case 514: return MouseButtonMessage(static_cast<QMouseEvent*>(qtEvent), message, event);
    case 256:
    case 257: {
        auto* key = static_cast<QKeyEvent*>(qtEvent);
        const QByteArray text = key->text().toLatin1();
        event.flags |= (message == 256 ? EVENT_FLAG_DOWN : EVENT_FLAG_UP) | KeyCodeOf(key->key(), text.constData());
        event.state = QtState(Qt::NoButton, key->modifiers());
        return message;
    }
    case 24:
        // Only a show sets the low flag bit; a hide, which maps to the same message, leaves it
        // clear.
        if (qtEvent->type() == QEvent::Show) event.flags |= 1;
        return message;
    default: return message;
    }
}

unsigned int ControlId(QEvent* qtEvent, int message, unsigned int state) {
    switch (message) {
    case 256:
    case 257: return KBD_KEY;
    case 3: return WIN_MOVE;
    case 5: return WIN_RESIZE;
    case 7: return KBD_USE;
    case 8: return KBD_DONE;
    case 15: return WIN_REPAINT;
    case 16: return WIN_UNMAP_NOTIFY;
    case 24: return qtEvent->type() == QEvent::Show ? WIN_MAP_NOTIFY : WIN_UNMAP_NOTIFY;
    case 512: return state & (EVENT_STATE_LEFT | EVENT_STATE_RIGHT | EVENT_STATE_MIDDLE) ? LOC_DRAG : LOC_MOVE;
    case 513:
    case 514: return MS_LEFT;
    case 516:
    case 517: return MS_RIGHT;
    case 519:
    case 520: return MS_MIDDLE;
    case 1025: return LOC_WINENTER;
    case 1026: return LOC_WINEXIT;
    default: return 0;
    }
}

} // namespace

unsigned int ActionOf(unsigned int id) {
    switch (id) {
    case WIN_MAP_NOTIFY: return ACTION_OPEN;
    case WIN_UNMAP_NOTIFY: return ACTION_CLOSE;
    case MS_LEFT: return ACTION_SELECT;
    case MS_MIDDLE: return ACTION_ADJUST;
    case MS_RIGHT: return ACTION_MENU;
    default: return id;
    }
}

unsigned int KeyCodeOf(int qtKey, const char* text) {
    // Special keys: offsets below 0x30 go through the table, offsets 0x30 to 0x47 count up from
    // 112, so qtKey 0x01000031 gives 113, and higher offsets give 0.
    if (qtKey >= 0x01000000 && qtKey <= 0x010000FF) {
        const int index = qtKey - 0x01000000;
        if (index < 0x30) return specialKeys[index];
        return index < 0x48 ? unsigned(112 + index - 0x30) : 0;
    }
    // Other keys take the first byte of the Latin-1 text, or 0 when the text is null or empty.
    return text && *text ? static_cast<unsigned char>(*text) : 0;
}

bool ConvertWindowMessage(VornWindow* window, int code, void* data, inputevent& event) {
    event = inputevent{};
    // Mouse messages bring their own position from the message, so only the others are placed at
    // the cursor before the id is chosen.
    if (code != VWE_MouseMove && code != VWE_MouseButtonUp && code != VWE_MouseButtonDown)
        PlaceAtCursor(window, event);
    event.id = WindowMessageId(window, code, data, event);
    event.action = ActionOf(event.id);
    return event.id != 0;
}

bool ConvertControlEvent(QWidget* widget, QEvent* qtEvent, inputevent& event) {
    event = inputevent{};
    const int type = int(qtEvent->type());
    // Types outside 0 to 81 and types MessageOf does not list get message 0 and end as no event.
    int message = type >= 0 && type <= 81 ? MessageOf(type) : 0;
    if (message && !IsMouseMessage(message))
        PlaceAtCursor(widget, event);
    if (message)
        message = ControlMessage(qtEvent, message, event);
    event.id = message ? ControlId(qtEvent, message, event.state) : 0;
    // Messages ControlId does not name, such as 522 from type 31, leave id 0; the record is
    // cleared again so no flags, state or position set by ControlMessage survive with it.
    if (!event.id)
        event = inputevent{};
    event.action = ActionOf(event.id);
    return event.id != 0;
}
