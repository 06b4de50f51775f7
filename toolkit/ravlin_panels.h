// The unit of frames, panels, canvases and panel items.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace RavlinPanels {

/// Starts the visible-object unit and registers the window and item classes and their xvtypes.
RAVLIN_EXPORT void i_Initialization();
RAVLIN_EXPORT void i_Finalization();

} // namespace RavlinPanels
