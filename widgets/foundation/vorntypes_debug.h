// The library's diagnostic channel.
#pragma once

#include <VornType/vorntype_export.h>
#include <VornType/vplat_debug.h>

/// Formats printf-style into 512 bytes (longer text is cut at 511 characters) and hands the text to
/// the debug handler. No newline is added.
VORNTYPE_EXPORT void VornTypes_Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Installs another receiver of the debug text (null restores standard error); returns the previous one.
VORNTYPE_EXPORT vplat::t_DebugHandler VornTypes_SetDebugHandler(vplat::t_DebugHandler handler);
