// Nested event loops kept as a stack, so that ending a loop ends the innermost one first.
#pragma once

#include <VornType/vorntype_export.h>

namespace vplat {

/// Runs a nested event loop for `owner` until ExitLoop(owner) or ExitLoop() ends it; returns the
/// number of loops still running afterwards.
VORNTYPE_EXPORT int EnterLoop(const void* owner);
/// Ends the innermost loop.
VORNTYPE_EXPORT void ExitLoop();
/// Ends the innermost loop run for `owner`. A loop that is not the innermost returns as soon as the
/// loops inside it have returned. False when `owner` runs no loop.
VORNTYPE_EXPORT bool ExitLoop(const void* owner);
/// The number of loops running.
VORNTYPE_EXPORT int LoopLevel();

} // namespace vplat
