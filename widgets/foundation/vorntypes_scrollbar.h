// Start and stop of the scroll-bar unit.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_ScrollBar {
/// Starts the window unit, then registers ScrollBar.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the window unit.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_ScrollBar
