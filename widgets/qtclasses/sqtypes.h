// Start and stop of the Qt class meta types as a whole.
#pragma once

#include <VornType/vorntype_export.h>

namespace SQTypes {
/// Starts the kernel, then the Qt class units: Classes, Images, Widget, ClassesEx, Layout,
/// WidgetButton, WidgetDialog, WidgetEx, WidgetFrame, WidgetFrameGroup, WidgetMainWindow.
VORNTYPE_EXPORT void i_Initialization();
/// The units in reverse order, then the kernel; the last call frees the registry and the meta types.
VORNTYPE_EXPORT void i_Finalization();
} // namespace SQTypes
