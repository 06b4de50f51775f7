// Start and stop of the button unit: the push button, the drop-down button and their shared buffer.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_Button {
/// Starts the window unit, then registers VornButton and DropButton.
VORNTYPE_EXPORT void i_Initialization();
/// Frees the shared paint buffer, then stops the window unit.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_Button
