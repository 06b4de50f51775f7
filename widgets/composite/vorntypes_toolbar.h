// Start and stop of the toolbar unit.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_ToolBar {
/// Starts the Qt class units, then registers the toolbar and its separator with the toolbar's manager.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the Qt class units.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_ToolBar
