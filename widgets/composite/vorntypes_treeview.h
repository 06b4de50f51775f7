// Start and stop of the tree view unit.
#pragma once

#include <VornType/vorntype_export.h>

namespace VornTypes_TreeView {
/// Starts the image and window units, then registers TreeView and s_TreeViewItem.
VORNTYPE_EXPORT void i_Initialization();
/// Stops the window and image units, in reverse order; the types stay registered.
VORNTYPE_EXPORT void i_Finalization();
} // namespace VornTypes_TreeView
