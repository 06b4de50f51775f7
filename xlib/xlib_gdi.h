// Start and stop of the Xlib layer, and the objects that wrap the framework's handles.
#pragma once

#include <Ravlin/ravlin_export.h>

/// Makes the measuring device and registers t_XDrawable, t_XGContext and t_XFont (starting Ondrel).
RAVLIN_EXPORT void xlib_InitGDI();
/// Stops Ondrel and releases the measuring device.
RAVLIN_EXPORT void xlib_FinalGDI();
/// Kinds 0-3 wrap a handle as a drawable (0 none, 1 QWidget*, 2 QImage* pixmap, 3 active QPainter*);
/// kind 4 makes a font object holding a copy of a const QFont*. Null for another kind or a null handle.
RAVLIN_EXPORT void* xlib_AllocateGDIObject(int kind, void* handle);
/// Frees a drawable, GC or font object of this layer; null and foreign pointers are ignored.
RAVLIN_EXPORT void xlib_FreeGDIObject(void* object);
