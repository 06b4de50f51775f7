// The clock that stamps window messages.
#pragma once

#include <VornType/vorntype_export.h>

namespace vplat {

/// Elapsed time in the units of C clock() (CLOCKS_PER_SEC ticks a second), read from the monotonic
/// clock to a few milliseconds. It runs with the wall clock rather than with the process's processor
/// time, and reading it costs no system call, so every posted message can carry it.
VORNTYPE_EXPORT long Clock();

} // namespace vplat
