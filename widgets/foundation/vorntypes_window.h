// Start and stop of the window unit: the window class and its message classes.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_Window {
/// Starts the Qt class types, then registers VornWindow, s_VWMessage and s_WinMessage.
VORNTYPE_EXPORT void i_Initialization();
/// Frees the messages still queued, then stops the Qt class types.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_Window
