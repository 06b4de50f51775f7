// Start and stop of the button-bar unit.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_VornBar {
/// Starts the button unit, then registers s_VBRealignMessage and VornBar.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the button unit.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_VornBar
