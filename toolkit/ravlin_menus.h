// The unit of menus and notices: registers the menu, menu item and notice classes and their xvtypes.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace RavlinMenus {
/// Starts the visible-object unit first; nesting-counted.
RAVLIN_EXPORT void i_Initialization();
RAVLIN_EXPORT void i_Finalization();
} // namespace RavlinMenus
