// Start and stop of the docking unit: shuttle windows and their layout tree.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_Shuttle {
/// Starts the shift frame and window units, then registers s_ShuttleRect and ShuttleWnd.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the window unit, then the shift frame unit.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_Shuttle
