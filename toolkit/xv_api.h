// The entry points of the attribute-list toolkit: objects are made, set, read and freed through lists
// of attribute words ended by 0.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xv_constants.h>

namespace ravlin {

/// Makes the application object from argc and argv when none exists. Only the first attribute is read:
/// XV_INIT_ARGS (argc, argv), XV_INIT_ARGC_PTR_ARGV (&argc, argv); anything else gives no arguments.
/// Returns null.
RAVLIN_EXPORT void* xv_init(unsigned int attribute, ...);
/// The list starts with the xvtype, then attributes, then 0. Null (with a warning line) for an xvtype
/// that is not registered. An owner that is not a live toolkit object is taken as no owner.
RAVLIN_EXPORT void* xv_create(void* owner, ...);
/// Applies attributes until 0; the first one no class handles ends the list with a warning line.
/// Always returns null; a null, foreign or freed handle is ignored.
RAVLIN_EXPORT void* xv_set(void* object, ...);
/// Reads one attribute (some take one extra argument, a key); 0 when it is not handled.
RAVLIN_EXPORT void* xv_get(void* object, ...);
/// Only fonts are found: (owner, FONT) gives the font in effect for the owner; anything else null.
RAVLIN_EXPORT void* xv_find(void* owner, ...);
/// Frees the object and everything it owns; returns 0.
RAVLIN_EXPORT int xv_destroy(void* object);
RAVLIN_EXPORT int xv_destroy_safe(void* object);
/// 1, 2, 3, ...: a fresh key for XV_KEY_DATA.
RAVLIN_EXPORT void* xv_unique_key();
/// Shows the object's topmost owner and runs Qt's event loop until it ends or that object is
/// destroyed; then closes every window and deletes the application object. Without xv_init it
/// returns at once.
RAVLIN_EXPORT void xv_main_loop(void* object);
RAVLIN_EXPORT void window_main_loop(void* object);
/// Sizes the object around its children: both dimensions, the width only, the height only.
RAVLIN_EXPORT void window_fit(void* object);
RAVLIN_EXPORT void window_fit_width(void* object);
RAVLIN_EXPORT void window_fit_height(void* object);
/// Starts the Xlib layer and every toolkit unit; nesting-counted.
RAVLIN_EXPORT void ravlin_Initialization();
/// Stops the units in reverse order, frees the INI store and stops the Xlib layer.
RAVLIN_EXPORT void ravlin_Finalization();
/// Always false.
RAVLIN_EXPORT int sel_convert_proc(void* selection, void* type, void* data, unsigned long* length, int* format);

} // namespace ravlin
