// Start and stop of the table unit.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_Table {
/// Starts the Qt class unit the table builds on.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the Qt class unit.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_Table
