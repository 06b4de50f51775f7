// Start and stop of the shift frame unit.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_ShiftFrame {
/// Starts the Qt class types, then registers ShiftFrame under the QWidget type.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the Qt class types.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_ShiftFrame
