// The global meta-type table, shared by the descriptor and the type unit's finalisation.
#pragma once

/// Deletes every meta type still in the table (blocks last to first, slots first to last), releases
/// the table and leaves it shutting down until a new type is entered.
void Ondrel_DeleteAllMetaTypes();
