// Reading an event record. Every accessor answers 0 or false for a null record.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xv_constants.h>

namespace ravlin {

RAVLIN_EXPORT unsigned int event_id(const inputevent* event);
RAVLIN_EXPORT unsigned int event_action(const inputevent* event);
RAVLIN_EXPORT void* event_window(const inputevent* event);
RAVLIN_EXPORT int event_x(const inputevent* event);
RAVLIN_EXPORT int event_y(const inputevent* event);
RAVLIN_EXPORT unsigned int event_time(const inputevent* event);
RAVLIN_EXPORT int event_is_up(const inputevent* event);
RAVLIN_EXPORT int event_is_down(const inputevent* event);
RAVLIN_EXPORT int event_shift_is_down(const inputevent* event);
RAVLIN_EXPORT int event_ctrl_is_down(const inputevent* event);
RAVLIN_EXPORT int event_meta_is_down(const inputevent* event);
RAVLIN_EXPORT int event_left_is_down(const inputevent* event);
RAVLIN_EXPORT int event_right_is_down(const inputevent* event);
RAVLIN_EXPORT int event_middle_is_down(const inputevent* event);
RAVLIN_EXPORT int event_button_is_down(const inputevent* event);
/// True for the press and release events of the left, middle and right buttons.
RAVLIN_EXPORT int event_is_button(const inputevent* event);
/// The event id equals 37, 38, 39 or 40 respectively.
RAVLIN_EXPORT int event_is_key_left(const inputevent* event);
RAVLIN_EXPORT int event_is_key_top(const inputevent* event);
RAVLIN_EXPORT int event_is_key_right(const inputevent* event);
RAVLIN_EXPORT int event_is_key_bottom(const inputevent* event);
/// A key event whose key code is a digit or a capital letter.
RAVLIN_EXPORT int event_is_ascii(const inputevent* event);
/// Always false.
RAVLIN_EXPORT int event_is_iso(const inputevent* event);
RAVLIN_EXPORT int event_is_string(const inputevent* event);

} // namespace ravlin
