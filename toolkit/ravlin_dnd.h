// The unit of drag and drop: registers the DND, drop-site and drop-target classes and their xvtypes.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace RavlinDnd {
/// Starts the visible-object unit first; nesting-counted.
RAVLIN_EXPORT void i_Initialization();
RAVLIN_EXPORT void i_Finalization();
} // namespace RavlinDnd
