// Start and stop of the splitter unit.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_Splitter {
/// Starts the widget unit, then registers the splitter with its stream manager.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the widget unit.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_Splitter
