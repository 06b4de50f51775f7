// The one header an attribute-list toolkit program includes: the entry points, the event accessors,
// the notifier, rectangles, the file chooser and every named constant.
//
// The entry points live in namespace ravlin; they are also made visible at global scope, so that a
// program written for the toolkit compiles unchanged. Define RAVLIN_NO_GLOBAL_NAMES to keep them in
// the namespace only.
#pragma once

#include <Ravlin/xv_api.h>
#include <Ravlin/xv_constants.h>
#include <Ravlin/xv_event.h>
#include <Ravlin/xv_gfm.h>
#include <Ravlin/xv_notify.h>
#include <Ravlin/xv_rect.h>
// Menus, notices and the interface builder's colour map.
#include <Ravlin/xv_gcm.h>
#include <Ravlin/xv_menu.h>
#include <Ravlin/xv_textsw.h>
#include <Ravlin/xvo_dnd.h>
#include <Ravlin/xv_windows.h>

#ifndef RAVLIN_NO_GLOBAL_NAMES
using ravlin::event_action;
using ravlin::event_button_is_down;
using ravlin::event_ctrl_is_down;
using ravlin::event_id;
using ravlin::event_is_ascii;
using ravlin::event_is_button;
using ravlin::event_is_down;
using ravlin::event_is_iso;
using ravlin::event_is_key_bottom;
using ravlin::event_is_key_left;
using ravlin::event_is_key_right;
using ravlin::event_is_key_top;
using ravlin::event_is_string;
using ravlin::event_is_up;
using ravlin::event_left_is_down;
using ravlin::event_meta_is_down;
using ravlin::event_middle_is_down;
using ravlin::event_right_is_down;
using ravlin::event_shift_is_down;
using ravlin::event_time;
using ravlin::event_window;
using ravlin::event_x;
using ravlin::event_y;
using ravlin::sel_convert_proc;
using ravlin::canvas_paint_window;
using ravlin::frame_get_rect;
using ravlin::panel_text_notify;
using ravlin::window_fit;
using ravlin::window_fit_height;
using ravlin::window_fit_width;
using ravlin::window_main_loop;
using ravlin::xv_create;
using ravlin::xv_destroy;
using ravlin::xv_destroy_safe;
using ravlin::xv_find;
using ravlin::xv_get;
using ravlin::xv_init;
using ravlin::xv_main_loop;
using ravlin::xv_set;
using ravlin::xv_unique_key;
// Menus and notices.
using ravlin::menu_create_item;
using ravlin::menu_show;
using ravlin::notice_prompt;
#endif
