// Start and stop of the whole widget library.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes {
/// Registers the whole library: the Qt class meta types first, then the widget units.
VORNTYPE_EXPORT void i_Initialization();
/// Undoes the last outstanding initialisation, the units in reverse order.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes
