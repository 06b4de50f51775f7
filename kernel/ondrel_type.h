// Start and stop of the meta-type unit.
#pragma once

#include <Ondrel/ondrel_export.h>

namespace Ondrel_type {
/// Counts nesting only; the first call has nothing to build.
ONDREL_EXPORT void i_Initialization();
/// The last call deletes every meta type still in the global table.
ONDREL_EXPORT void i_Finalization();
} // namespace Ondrel_type
