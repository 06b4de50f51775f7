// The entry points of frames, panels and canvases.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace ravlin {

/// The paint window of the canvas's first view; null for anything but a canvas.
RAVLIN_EXPORT void* canvas_paint_window(void* canvas);
/// Returns 7 and does nothing else.
RAVLIN_EXPORT int panel_text_notify(void* item, void* event);
/// Does nothing.
RAVLIN_EXPORT void frame_get_rect(void* frame);

} // namespace ravlin
