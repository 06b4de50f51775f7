// The unit of text subwindows: registers the text subwindow class and its xvtype.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace RavlinTextswUnit {
/// Starts the visible-object unit first; nesting-counted.
RAVLIN_EXPORT void i_Initialization();
RAVLIN_EXPORT void i_Finalization();
} // namespace RavlinTextswUnit
