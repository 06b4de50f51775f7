// The debug output channel: one replaceable handler that receives every diagnostic text.
#pragma once

#include <VornType/vorntype_export.h>

namespace vplat {

using t_DebugHandler = void (*)(const char* text);

/// Hands `text` to the current handler; a null text is ignored.
VORNTYPE_EXPORT void DebugOutput(const char* text);
/// Installs `handler` (null restores the default, which writes to standard error unchanged and
/// flushes) and returns the previous one.
VORNTYPE_EXPORT t_DebugHandler SetDebugHandler(t_DebugHandler handler);

} // namespace vplat
