// Entry points for menus and notices.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xv_constants.h>

namespace ravlin {

/// A menu item without owner, with the attribute list (until 0) applied.
RAVLIN_EXPORT void* menu_create_item(unsigned int attribute, ...);
/// Shows the menu at the event's position (mapped to the screen from the window's widget when that is
/// a toolkit window) and waits; the choice runs the item's procedures. Later arguments are not read.
/// Nothing for a null or foreign menu or a null event.
RAVLIN_EXPORT void menu_show(void* menu, void* window, inputevent* event, ...);
/// Makes a modal notice owned by `owner` from the attributes (until 0), runs it and returns the value
/// of the button pressed; 0 when no notice could be made. The notice stays, hidden, with its owner.
RAVLIN_EXPORT int notice_prompt(void* owner, inputevent* event, ...);

} // namespace ravlin
