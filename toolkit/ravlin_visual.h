// The unit of the visible base.
#pragma once

#include <Ravlin/ravlin_export.h>

namespace RavlinVisual {

/// Starts the server-object unit and registers xvo_Visual with the kernel (it has no xvtype).
RAVLIN_EXPORT void i_Initialization();
RAVLIN_EXPORT void i_Finalization();

} // namespace RavlinVisual
