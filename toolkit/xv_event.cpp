/*
 * Reads fields and bits out of an inputevent record, answering 0, false or null for a null record
 * instead of dereferencing it. Up and down come from the flags word, modifier and button states
 * from the state word through StateBits, and kind tests compare the id through IdIs. For key
 * events the low byte of flags holds the key code, which event_is_ascii reads.
 */
#include <Ravlin/xv_event.h>

namespace ravlin {

namespace {

// Nonzero when any of the given bits is set, which lets event_button_is_down answer for any of the
// three buttons with one call.
int StateBits(const inputevent* event, unsigned int bits) {
    return event && (event->state & bits) != 0;
}

int IdIs(const inputevent* event, unsigned int id) {
    return event && event->id == id;
}

} // namespace

unsigned int event_id(const inputevent* event) { return event ? event->id : 0; }
unsigned int event_action(const inputevent* event) { return event ? event->action : 0; }
void* event_window(const inputevent* event) { return event ? event->window : nullptr; }
int event_x(const inputevent* event) { return event ? event->x : 0; }
int event_y(const inputevent* event) { return event ? event->y : 0; }
unsigned int event_time(const inputevent* event) { return event ? event->time : 0; }
int event_is_up(const inputevent* event) { return event && (event->flags & EVENT_FLAG_UP) != 0; }
int event_is_down(const inputevent* event) { return event && (event->flags & EVENT_FLAG_DOWN) != 0; }
int event_shift_is_down(const inputevent* event) { return StateBits(event, EVENT_STATE_SHIFT); }
int event_ctrl_is_down(const inputevent* event) { return StateBits(event, EVENT_STATE_CTRL); }
int event_meta_is_down(const inputevent* event) { return StateBits(event, EVENT_STATE_META); }
int event_left_is_down(const inputevent* event) { return StateBits(event, EVENT_STATE_LEFT); }
int event_right_is_down(const inputevent* event) { return StateBits(event, EVENT_STATE_RIGHT); }
int event_middle_is_down(const inputevent* event) { return StateBits(event, EVENT_STATE_MIDDLE); }

int event_button_is_down(const inputevent* event) {
    return StateBits(event, EVENT_STATE_LEFT | EVENT_STATE_RIGHT | EVENT_STATE_MIDDLE);
}

// The button events are the three button ids; each carries a press or a release in its flags.
int event_is_button(const inputevent* event) {
    return IdIs(event, MS_LEFT) || IdIs(event, MS_MIDDLE) || IdIs(event, MS_RIGHT);
}

int event_is_key_left(const inputevent* event) { return IdIs(event, 37); }
int event_is_key_top(const inputevent* event) { return IdIs(event, 38); }
int event_is_key_right(const inputevent* event) { return IdIs(event, 39); }
int event_is_key_bottom(const inputevent* event) { return IdIs(event, 40); }

int event_is_ascii(const inputevent* event) {
    if (!IdIs(event, KBD_KEY))
        return 0;
    // Key events keep the key code in the low byte of flags, above which the up or down bit may be
    // set; a flags word whose low byte is 'A' passes, one whose low byte is 'a' does not.
    const unsigned int code = event->flags & 0xFF;
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

int event_is_iso(const inputevent*) { return 0; }
int event_is_string(const inputevent*) { return 0; }

} // namespace ravlin
