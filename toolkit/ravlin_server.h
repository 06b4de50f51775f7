// The unit of the server objects: colour maps, fonts, images and cursors.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace RavlinServer {

/// Starts the core unit, registers the four classes with the kernel and their xvtypes.
RAVLIN_EXPORT void i_Initialization();
/// The last call removes the xvtypes and stops the core unit.
RAVLIN_EXPORT void i_Finalization();

} // namespace RavlinServer
