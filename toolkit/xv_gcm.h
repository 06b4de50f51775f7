// The interface builder's standard colour map: 72 named colours under the name "GUIDE CMS", given to a
// frame and looked up by name.
#pragma once

#include <Ravlin/ravlin_export.h>

/// The 72 names of the map in entry order, ended by a null pointer.
RAVLIN_EXPORT extern char* Gcm_colornames[];

/// "GUIDE CMS"; the library's own string.
RAVLIN_EXPORT char* gcm_colormap_name();
/// The index of `name` in Gcm_colornames compared without case, or -1 (also for null).
RAVLIN_EXPORT int gcm_color_index(const char* name);
/// Gives `frame` the 72-colour map (its own colour map, or a new one). Entries 70 and 71 become the
/// background and foreground named by a map name or an Xlib colour name; other names leave them at
/// the system colours. Nothing for a null or foreign frame.
RAVLIN_EXPORT void gcm_initialize_colors(void* frame, const char* background, const char* foreground);
/// Always null: the palette menu is not offered.
RAVLIN_EXPORT void* gcm_color_palette_menu_create();
