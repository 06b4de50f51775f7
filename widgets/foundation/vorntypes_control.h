// Start and stop of the hosted-controls unit: the windowless control type.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_Control {
/// Starts the window unit, then registers s_VWControl.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the window unit.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_Control
